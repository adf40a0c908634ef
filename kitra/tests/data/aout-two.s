! The a.out copy cases (aout.cases): code with a global call and a
! hi/lo data reference, data with a word pointing at code, zeroed data
! and a common block; assembled by our as, then copied to a.out by trasp.
	.text
	.globl	main
main:
	save	%sp, -96, %sp
	sethi	%hi(counter), %o0
	ld	[%o0 + %lo(counter)], %o0
	call	helper
	nop
	ret
	restore
	.globl	helper
helper:
	retl
	nop
	.data
	.globl	counter
counter:
	.word	42
	.word	main
	.bss
	.globl	buffer
buffer:
	.skip	64
	.comm	shared,16,4
