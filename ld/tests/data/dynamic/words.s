! Data words the loader must finish in a library: an undefined symbol, a
! preemptible global, and the same global at an odd address (R_SPARC_UA32);
! the call to the undefined function goes through the PLT.
	.text
	.globl g
	.p2align 2
g:
	save %sp, -96, %sp
	call ext
	nop
	ret
	restore
	.data
	.p2align 2
	.word ext
	.word g
	.half 0
	.word g
