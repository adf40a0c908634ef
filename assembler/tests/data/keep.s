	.global	start
start:	nop
	.bogus
	call	elsewhere
	 nop
