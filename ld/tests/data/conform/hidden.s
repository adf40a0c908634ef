! A program that defines hid but keeps it to itself.
	.text
	.globl	_start
	.type	_start,@function
	.p2align 2
_start:
	retl
	nop
	.size	_start, .-_start

	.data
	.globl	hid
	.hidden	hid
	.type	hid,@object
	.p2align 2
hid:
	.word	1
	.size	hid, 4
