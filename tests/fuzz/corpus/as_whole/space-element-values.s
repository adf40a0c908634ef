	.data
	.space 0x1000000, sym
	.space 0x1000, , 1
	.space 0x1000,
	.space 0x1000, 0x1234
	.half 1
	.rept 3
	.space 2, sym+1
	.endr
