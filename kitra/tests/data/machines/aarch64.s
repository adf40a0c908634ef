	.text
	.globl	start
start:
	ret
	.data
	.xword	target + 8
