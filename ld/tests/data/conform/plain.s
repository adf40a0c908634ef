! A library without symbol versions: one function.
	.text
	.globl	f
	.type	f,@function
	.p2align 2
f:
	retl
	nop
	.size	f, .-f
