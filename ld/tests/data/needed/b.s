! libb.so: the library that liba.so needs; bfunc returns 2.
	.text
	.globl	bfunc
	.type	bfunc,@function
	.p2align 2
bfunc:
	retl
	mov 2, %o0
	.size	bfunc, 8
