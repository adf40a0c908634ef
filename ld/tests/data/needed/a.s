! liba.so: afunc calls bfunc of libb.so through the PLT.
	.text
	.globl	afunc
	.type	afunc,@function
	.p2align 2
afunc:
	save %sp, -96, %sp
	call bfunc
	nop
	ret
	restore %g0, %o0, %o0
	.size	afunc, .-afunc
