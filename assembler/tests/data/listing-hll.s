	.stabs "hll.c",100,0,0,0
	.stabn 68,0,2,0
	nop
