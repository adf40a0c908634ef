! Initialised data, a common symbol and a reference to a script symbol.
	.section ".text"
	.global _start
	.type _start, #function
_start:
	sethi	%hi(from_script), %o0
	ta	0
	.size _start, .-_start
	.section ".data"
	.global value
value:
	.word	0x11223344
	.common	pool, 16, 8
