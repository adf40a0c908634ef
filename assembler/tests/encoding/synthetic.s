! Synthetic instructions.
	.text
	mov	%o0, %o1
	mov	5, %o1
	mov	%y, %o2
	mov	%o2, %y
	cmp	%o0, %o1
	cmp	%o0, 10
	tst	%o0
	not	%o0
	not	%o0, %o1
	neg	%o0
	neg	%o0, %o1
	inc	%o0
	inc	5, %o0
	inccc	%o0
	dec	%o0
	dec	2, %o0
	deccc	%o0
	btst	1, %o0
	bset	2, %o0
	bclr	%o1, %o0
	btog	4, %o0
	clr	%o0
	set	0x1000, %o0
	set	5, %o0
	set	-1, %o0
	set	0x12345678, %o3
	set	sym, %o0
	jmp	%o1+8
