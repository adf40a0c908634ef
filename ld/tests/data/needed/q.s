! libq.so: qfunc, for the version-conflict cases.
	.text
	.globl	qfunc
	.type	qfunc,@function
	.p2align 2
qfunc:
	retl
	mov 3, %o0
	.size	qfunc, 8
