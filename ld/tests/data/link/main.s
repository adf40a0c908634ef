! The program: calls foo, which another file (or an archive) defines.
	.section ".text"
	.global _start
	.type _start, #function
_start:
	nop
	call	foo
	 nop
	ta	0
	.size _start, .-_start
