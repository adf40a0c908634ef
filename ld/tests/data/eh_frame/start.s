	.text
	.globl _start
_start:
	call f1
	nop
	call f2
	nop
