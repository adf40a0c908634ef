! A small program whose object the damage script spoils one field at a
! time: two relocations in .text, one in .data, a global in each section.
	.text
	.global _start
_start:
	sethi	%hi(value), %o0
	ld	[%o0 + %lo(value)], %o0
	retl
	 nop

	.data
	.global value
value:	.word	42
	.word	_start
