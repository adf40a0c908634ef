! An indirect function for the resolver tests (written by hand): pick is
! the resolver of an STT_GNU_IFUNC symbol and returns impl, which returns
! 42.  main calls pick through the PLT.  Linked -pie and -shared by ifunc.cases.
	.text
	.align 4
	.global impl
	.type impl, #function
impl:
	retl
	 mov 42, %o0
	.size impl, .-impl

	.global pick
	.type pick, %tolk_indirect_function
pick:
	sethi %hi(impl), %o0
	retl
	 or %o0, %lo(impl), %o0
	.size pick, .-pick

	.global main
	.type main, #function
main:
	save %sp, -96, %sp
	call pick
	 nop
	ret
	 restore
	.size main, .-main
