	.text
	.globl	start
start:
	retl
	nop
	.data
	.xword	target + 8
