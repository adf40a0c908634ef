! A library whose data holds the address of a symbol it does not define.
	.data
	.globl	ref
	.type	ref,@object
	.p2align 2
ref:
	.word	hid
	.size	ref, 4
