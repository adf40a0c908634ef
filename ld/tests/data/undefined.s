! Calls a function that no input defines.
	.global _start
_start:
	call	nosuch
	 nop
