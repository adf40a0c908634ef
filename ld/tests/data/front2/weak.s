! A weak definition of foo in a real object, to meet the weak foo of a
! claimed file.
	.section ".text"
	.weak foo
	.type foo, #function
foo:
	retl
	 nop
	.size foo, .-foo
