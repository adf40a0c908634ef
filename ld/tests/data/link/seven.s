! Seven references to one undefined symbol.
	.section ".text"
	.global _start
	.type _start, #function
_start:
	call	foo
	 nop
	call	foo
	 nop
	call	foo
	 nop
	call	foo
	 nop
	call	foo
	 nop
	call	foo
	 nop
	call	foo
	 nop
	.size _start, .-_start
