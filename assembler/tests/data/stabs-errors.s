	.func f
	.func g
	.endfunc
	.endfunc
	.xstabs ".s" "x",1,0,0,0
	.stabs "x" 1,0,0,0
