! Two overlay pieces of 12 and 8 bytes and a reference to where the
! second is loaded.
	.section ".text"
	.global _start
_start:
	sethi	%hi(__load_start_ovl_b), %o0
	ta	0
	.section ".ovl_a", "ax"
	nop
	nop
	nop
	.section ".ovl_b", "ax"
	nop
	nop
