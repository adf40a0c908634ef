! A program calling afunc of liba.so.
	.text
	.globl	_start
	.type	_start,@function
	.p2align 2
_start:
	save %sp, -96, %sp
	call afunc
	nop
	ret
	restore
	.size	_start, .-_start
