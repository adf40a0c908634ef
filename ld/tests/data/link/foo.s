! foo, 8 bytes of code.
	.section ".text"
	.global foo
	.type foo, #function
foo:
	retl
	 nop
	.size foo, .-foo
