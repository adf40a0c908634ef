	.psize 5
	nop
	.eject
	nop
