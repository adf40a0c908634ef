	.text
	.func f
f:	nop
	nop; nop
	retl
	nop
	.endfunc
