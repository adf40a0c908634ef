! A small position-independent program: the GOT address built from the
! call's pc, a local variable read through its GOT slot, and a data word
! holding an address, which the loader must relocate.
	.text
	.globl	_start
	.type	_start,@function
	.p2align 2
_start:
	save %sp, -96, %sp
.Ltmp0:
	call .Ltmp1
.Ltmp2:
	sethi %hi(_GLOBAL_OFFSET_TABLE_+(.Ltmp2-.Ltmp0)), %i0
.Ltmp1:
	or %i0, %lo(_GLOBAL_OFFSET_TABLE_+(.Ltmp1-.Ltmp0)), %i0
	add %i0, %o7, %i0
	sethi %hi(value), %i1
	or %i1, %lo(value), %i1
	ld [%i0+%i1], %i1
	ret
	restore %g0, %g0, %o0
	.size	_start, .-_start

	.data
	.p2align 2
value:
	.word	3
ptr:
	.word	value
