! The object the test plug-in hands back for ir.fenwo: it defines foo.
	.section ".text"
	.global foo
	.type foo, #function
foo:
	retl
	 nop
	.size foo, .-foo
