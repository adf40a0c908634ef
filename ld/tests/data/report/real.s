! The object the test plug-in hands back for ir.fenwo: it defines what
! ir.fenwo described, foo and lonely.
	.section ".text"
	.global foo
	.type foo, #function
foo:
	retl
	 nop
	.size foo, .-foo
	.global lonely
lonely:
	nop
