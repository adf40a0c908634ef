! A position-independent library in the shape clang -fPIC gives: the GOT
! address built from %hi/%lo of _GLOBAL_OFFSET_TABLE_ and the call's pc,
! a variable reached through its GOT slot and a call through the PLT.
	.text
	.globl	get
	.type	get,@function
	.p2align 2
get:
	save %sp, -96, %sp
.Ltmp0:
	call .Ltmp1
.Ltmp2:
	sethi %hi(_GLOBAL_OFFSET_TABLE_+(.Ltmp2-.Ltmp0)), %i0
.Ltmp1:
	or %i0, %lo(_GLOBAL_OFFSET_TABLE_+(.Ltmp1-.Ltmp0)), %i0
	add %i0, %o7, %i0
	sethi %hi(counter), %i1
	or %i1, %lo(counter), %i1
	ld [%i0+%i1], %i1
	call helper
	ld [%i1], %o0
	ret
	restore %g0, %o0, %o0
.Lfunc_end0:
	.size	get, .Lfunc_end0-get

	.globl	helper
	.type	helper,@function
	.p2align 2
helper:
	retl
	add %o0, 1, %o0
	.size	helper, 8

	.data
	.globl	counter
	.type	counter,@object
	.p2align 2
counter:
	.word	7
	.size	counter, 4
