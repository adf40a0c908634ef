# A stab whose type descriptor is unknown: the read stops with the stabs
# that led to it.
	.stabs	"x.c",100,0,0,0
	.stabs	"int:t1=r1;-2147483648;2147483647;",128,0,0,0
	.stabs	"v:G1=Q",32,0,0,0x20
