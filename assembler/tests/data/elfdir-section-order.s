# Sections are found by name and group and written in the order they were
# first made, however often they are entered again: each .byte lands in
# the section its comment names, and .text.a and .text.b each exist
# plain, in the COMDAT group ga and (.text.a) in the plain group gb.
	.section .text.b,"ax",@progbits
	.byte 1			! .text.b
	.section .text.a,"axG",@progbits,ga,comdat
	.byte 2			! .text.a in ga
	.section .text.b,"axG",@progbits,ga,comdat
	.byte 3			! .text.b in ga, a second .text.b
	.section .text.a,"ax",@progbits
	.byte 4			! .text.a, a second .text.a
	.section .text.b
	.byte 5			! .text.b again
	.section .text.a,"axG",@progbits,ga,comdat
	.byte 6			! .text.a in ga again
	.section .data.c,"awG",@progbits,gb
	.byte 7			! .data.c in gb
	.section .text.a,"axG",@progbits,gb
	.byte 8			! .text.a in gb, a third .text.a
	.pushsection .text.a
	.byte 9			! .text.a again
	.popsection
	.section .data.c,"aw?"
	.byte 10		! .data.c in gb again (the group of .text.a in gb)
	.section .text.b,"axG",@progbits,ga,comdat
	.byte 11		! .text.b in ga again
	.data
	.byte 12		! .data
