	.foo
	nop
