# An .include that cannot be opened is reported at its own line.
	nop
	.include "missing.inc"
	nop
