! The program's start: calls other (in libhelp.a) and never helper.
	.section ".text"
	.global _start
	.type _start, #function
_start:
	call	other
	 nop
	ta	0
	.size _start, .-_start
	.section ".data"
	.global counter
counter:
	.word	1
