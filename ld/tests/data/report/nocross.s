! _start in .text calls helper, which sits in .data, and .data holds the
! address of the local label local in .text; the call inside .text to
! local is allowed.
	.section ".text"
	.global _start
_start:
	call	local
	 nop
	call	helper
	 nop
local:
	retl
	 nop
	.section ".data"
	.global helper
helper:
	retl
	 nop
	.word	local
