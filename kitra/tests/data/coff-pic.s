! The COFF copy cases of foreign_relocs.cases: position-independent code
! (as -K PIC), whose call is an R_SPARC_WPLT30, and an unaligned data word
! (R_SPARC_UA32); SPARC COFF's rows of those names change nothing.
	.text
	.globl	main
main:
	call	helper
	nop
	retl
	nop
	.globl	helper
helper:
	retl
	nop
	.data
	.byte	1
	.uaword	helper
