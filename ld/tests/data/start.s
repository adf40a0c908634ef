! A minimal program: the entry symbol and one call.
	.section ".text"
	.global _start
_start:
	call	main
	 nop
	ta	0
	.global main
main:
	retl
	 nop
