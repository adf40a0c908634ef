	.text
	.globl	start
start:
	bx	lr
	.data
	.word	target
