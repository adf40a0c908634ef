	.section .text.start,"ax",@progbits
	.globl _start
_start:
	call used
	nop
	.section .text.used,"ax",@progbits
	.globl used
used:
	.cfi_startproc
	retl
	nop
	.cfi_endproc
	.section .text.unused,"ax",@progbits
	.globl unused
unused:
	.cfi_startproc
	retl
	nop
	.cfi_endproc
