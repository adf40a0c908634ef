# A block end without its start.
	.stabs	"x.c",100,0,0,0
	.stabs	"int:t1=r1;-2147483648;2147483647;",128,0,0,0
	.stabs	"f:F1",36,0,0,0x100
	.stabn	224,0,0,0x8
