# .pushsection with a subsection, .popsection and .previous: each .byte
# lands in the section its comment names.
	.text
	.byte 1			! .text
	.section .a,"a"
	.byte 2			! .a
	.pushsection .data, 4
	.byte 3			! .data subsection 4
	.popsection
	.byte 4			! .a again
	.previous
	.byte 5			! .text: what was previous before the push
	.data
	.byte 6			! .data subsection 0, before subsection 4
	.popsection
	.previous
	.previous
	.byte 7			! .data after two swaps
