! Two calls to foo: two relocations.
	.section ".text"
	.global baz
	.type baz, #function
baz:
	call	foo
	 nop
	call	foo
	 nop
	.size baz, .-baz
