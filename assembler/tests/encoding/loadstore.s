! Loads and stores in every address form, with and without ASI.
	.text
	ld	[%o1+%o2], %o0
	ld	[%o1+8], %o0
	ld	[%o1], %o0
	ld	[%o1-4], %o0
	ldub	[%i0+1], %l0
	ldsb	[%i0+%g1], %l1
	lduh	[%fp-2], %l2
	ldsh	[%sp+64], %l3
	ldd	[%o2], %o4
	st	%o0, [%o1+%o2]
	st	%o0, [%o1+12]
	st	%o0, [%o1]
	stb	%g1, [%o2+3]
	sth	%g2, [%o3]
	std	%o4, [%sp+96]
	ldstub	[%o0], %o1
	swap	[%o0+4], %o1
	lda	[%o1+%o2] 10, %o0
	sta	%o0, [%o1+%o2] 11
	lduba	[%o1] 4, %o0
	stba	%o0, [%o1] 4
	ldda	[%o2+%o3] 1, %o4
	stda	%o4, [%o2+%o3] 1
	casa	[%o0] 10, %o1, %o2
	ld	[%o1], %f0
	ldd	[%o1+8], %f2
	st	%f1, [%o2]
	std	%f4, [%o2+%g1]
	ld	[%o0], %fsr
	st	%fsr, [%o0]
	clr	[%o0]
	clrb	[%o0+1]
	clrh	[%o0+2]
