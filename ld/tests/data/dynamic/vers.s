! Two functions of a library whose version script exports one of them.
	.text
	.globl	f
	.type	f,@function
	.p2align 2
f:
	retl
	mov 1, %o0
	.size	f, .-f

	.globl	g
	.type	g,@function
	.p2align 2
g:
	retl
	mov 2, %o0
	.size	g, .-g
