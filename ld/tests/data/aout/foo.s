! foo and the counter it keeps, for the a.out link cases.
	.section ".text"
	.global foo
	.type foo, #function
foo:
	retl
	 nop
	.size foo, .-foo
	.section ".data"
	.global counter
counter:
	.word	7
