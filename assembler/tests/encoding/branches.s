! Branches with and without annul, calls and jumps.
	.text
start:
	ba	start
	ba,a	start
	bne	.Lnext
	be,a	.Lnext
	bg	start
	ble	start
	bge	start
	bl	start
	bgu	start
	bleu	start
	bcc	start
	bcs	start
	bpos	start
	bneg	start
	bvc	start
	bvs	start
	bn	start
	nop
	fba	start
	nop
	fbe,a	start
	nop
	fbne	start
	nop
	fbul	start
	nop
	fbo	start
	nop
.Lnext:
	call	ext
	nop
	call	start
	nop
	jmpl	%o7+8, %g0
	jmpl	%o1+%o2, %o7
	jmp	%o1
	ret
	retl
	rett	%o7+8
	save	%sp, -96, %sp
	save	%g1, %g2, %g3
	restore
	restore	%o0, 1, %o0
	ta	3
	tne	5
	ta	%g1+2
	t	0x10
	unimp	12
	flush	%o0
	stbar
	call	%o1
	call	ext+8
