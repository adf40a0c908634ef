! An indirect function of a position-independent library: called through
! the PLT and stored in a data word.
	.text
	.globl	sel
	.type	sel, @tolk_indirect_function
	.p2align 2
sel:
	retl
	nop
	.size	sel, .-sel

	.globl	use
	.type	use, @function
use:
	save %sp, -96, %sp
	call sel
	nop
	ret
	restore
	.size	use, .-use

	.data
	.globl	ptr
	.p2align 2
ptr:
	.word	sel
