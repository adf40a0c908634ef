! Eight bytes in each of .text, .data and .code (.code for ALIAS).
	.section ".text"
	.global _start
	.type _start, #function
_start:
	nop
	ta	0
	.size _start, .-_start
	.section ".data"
	.global table
table:
	.word	1, 2
	.section ".code", #alloc, #execinstr
	.global extra
extra:
	retl
	 nop
