! Position-independent code of the a.out link cases: a load of counter
! through the global offset table (a GOT13 relocation, BASE13 in a.out).
	.section ".text"
	.global _start
	.type _start, #function
_start:
	ld	[%l7 + counter], %o0
	ta	0
	.size _start, .-_start
	.section ".data"
	.global counter
counter:
	.word	7
