! The real code the test plug-in hands back for version.fenwo: foo at
! version V1, and bar.
	.section ".text"
	.global foo_v1
	.type foo_v1, #function
foo_v1:
	retl
	 nop
	.size foo_v1, .-foo_v1
	.symver foo_v1, foo@V1
	.global bar
	.type bar, #function
bar:
	retl
	 nop
	.size bar, .-bar
