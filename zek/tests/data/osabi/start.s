! The program of every OS ABI fixture: one instruction at the entry.
	.text
	.global _start
_start:
	nop
