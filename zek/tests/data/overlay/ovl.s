! Two overlays that run at one address and load one after the other
! (ovl.ld), beside ordinary text.
	.section ".text"
	.global	_start
_start:
	retl
	 nop
	.section ".ovl_a","ax"
	.global	in_a
in_a:
	retl
	 nop
	.section ".ovl_b","ax"
	.global	in_b
in_b:
	nop
	retl
	 nop
