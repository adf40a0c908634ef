	.struct 8
	nop
	.offset 4
	.word 1
	.struct
	call f
