# An .eh_frame whose only record claims more bytes than the section has.
	.text
	.globl _start
_start:
	retl
	nop
	.section .eh_frame,"a",@progbits
	.word 0x100
	.word 0
