! The program of the a.out link cases: a call to foo in the other object,
! a hi/lo load of its counter, and a data word holding foo's address.
	.section ".text"
	.global _start
	.type _start, #function
_start:
	sethi	%hi(counter), %o0
	ld	[%o0 + %lo(counter)], %o1
	call	foo
	 nop
	ta	0
	.size _start, .-_start
	.section ".data"
	.global handler
handler:
	.word	foo
