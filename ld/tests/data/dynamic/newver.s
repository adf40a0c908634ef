! A program part whose h is exported under a version no script names.
	.text
	.globl	h_impl
	.type	h_impl,@function
	.p2align 2
h_impl:
	retl
	mov 3, %o0
	.size	h_impl, .-h_impl
	.symver	h_impl, h@NEWV
