	.psize 2000
	nop
