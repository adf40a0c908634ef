! A program calling bfunc, which only liba.so's needed libb.so defines.
	.text
	.globl	_start
	.type	_start,@function
	.p2align 2
_start:
	save %sp, -96, %sp
	call bfunc
	nop
	ret
	restore
	.size	_start, .-_start
