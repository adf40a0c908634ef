! A second definition of foo.
	.section ".text"
	.global foo
	.type foo, #function
foo:
	retl
	 nop
	.size foo, .-foo
