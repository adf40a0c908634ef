! A position-independent library: a function, a data word and two
! thread-local variables that an executable reaches from outside.
	.text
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

	.section .tdata,"awT",@progbits
	.p2align 2
	.globl	lib_gd
	.type	lib_gd,@object
lib_gd:
	.word	0x11
	.size	lib_gd, 4
	.globl	lib_ie
	.type	lib_ie,@object
lib_ie:
	.word	0x22
	.size	lib_ie, 4
