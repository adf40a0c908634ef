! An indirect function `sel' called, addressed with %hi/%lo and stored
! in a data word.
	.text
	.globl	sel
	.type	sel, @tolk_indirect_function
	.p2align 2
sel:
	retl
	nop
	.size	sel, .-sel

	.globl	_start
	.type	_start, @function
_start:
	save %sp, -96, %sp
	call sel
	nop
	sethi %hi(sel), %o0
	or %o0, %lo(sel), %o0
	ret
	restore
	.size	_start, .-_start

	.data
	.globl	ptr
	.p2align 2
ptr:
	.word	sel
