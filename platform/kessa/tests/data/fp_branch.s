! Hand-written: the assembler mends the FP branch itself, and says so.
	.text
	.globl	f
f:
	fcmps	%f0, %f1
	fbe	1f
	nop
1:	retl
	nop
