! A library keeping an old f for programs linked against VERS_1 while new
! links take the default f of VERS_2.
	.text
	.globl	f_old
	.type	f_old,@function
	.p2align 2
f_old:
	retl
	mov 1, %o0
	.size	f_old, .-f_old
	.symver	f_old, f@VERS_1

	.globl	f_new
	.type	f_new,@function
	.p2align 2
f_new:
	retl
	mov 2, %o0
	.size	f_new, .-f_new
	.symver	f_new, f@@VERS_2
