# An executable whose text has no function symbols.
	.section .text
	nop
	nop
