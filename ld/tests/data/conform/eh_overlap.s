! Two FDEs whose ranges overlap: [_start+4, +4) and [_start, +8).
	.text
	.globl _start
_start:	retl
	nop
	.section .eh_frame,"a",@progbits
	.p2align 2
cie:	.word 16
	.word 0
	.byte 1, 'z', 'R', 0, 4, 0x7c, 15, 1, 0x00
	.byte 0, 0, 0
	.word 16
	.word .-cie
	.word _start+4
	.word 4
	.byte 0, 0, 0, 0
	.word 16
	.word .-cie
	.word _start
	.word 8
	.byte 0, 0, 0, 0
