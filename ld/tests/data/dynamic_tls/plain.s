! A static program with ordinary relocations only: the scan runs, and the
! linker sections it makes stay empty and leave the output.
	.text
	.globl	_start
	.type	_start,@function
	.p2align 2
_start:
	sethi	%hi(value), %o0
	call	_start
	ld	[%o0 + %lo(value)], %o0
	.size	_start, .-_start
	.data
	.p2align 2
value:
	.word	5
