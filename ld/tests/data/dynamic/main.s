! A program calling f of a versioned shared library.
	.text
	.globl	_start
	.type	_start,@function
	.p2align 2
_start:
	save %sp, -96, %sp
	call f
	nop
	ret
	restore
	.size	_start, .-_start
