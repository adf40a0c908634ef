! Address forms not in loadstore.s: an absolute address (a number or a
! symbol), the ends of the 13-bit range, %g0 as base, %lo in addresses, and
! every alternate-space load and store in both register forms.  The
! reference takes neither [imm+reg] nor a symbolic ASI, so they are not here.
	.text
	ld	[100], %o0
	ld	[-4096], %o0
	st	%o0, [4095]
	ld	[ext], %o0
	st	%o0, [var+8]
	ldsh	[%g0+2], %o1
	ld	[%g0+%o1], %o2
	ld	[%o1-4096], %o0
	ld	[%o1+4095], %o0
	sethi	%hi(var), %o1
	ld	[%o1+%lo(var)], %o0
	st	%o0, [%o1+%lo(var+4)]
	ldd	[%o1+%lo(var)], %o2
	ld	[%o1+%lo(var)], %f3
	ldsba	[%o1] 1, %o0
	ldsba	[%o1+%o2] 2, %o0
	ldsha	[%o1] 3, %o0
	ldsha	[%o1+%o2] 4, %o0
	lduba	[%o1+%o2] 5, %o0
	lduha	[%o1] 6, %o0
	lduha	[%o1+%o2] 7, %o0
	lda	[%o1] 8, %o0
	lda	[%o1+%o2] 0xff, %o0
	ldda	[%o1] 9, %o2
	stba	%o0, [%o1+%o2] 10
	stha	%o0, [%o1] 11
	stha	%o0, [%o1+%o2] 12
	sta	%o0, [%o1] 13
	stda	%o2, [%o1] 14
	ldstuba	[%o1] 15, %o0
	ldstuba	[%o1+%o2] 16, %o0
	swapa	[%o1] 17, %o0
	swapa	[%o1+%o2] 18, %o0
	casa	[%o0] 0x80, %o1, %o2
	ldd	[%o1+%o2], %f4
	ld	[%o1+%o2], %fsr
	st	%fsr, [%o1-8]
	ld	[%o1+%o2], %f0
	st	%f31, [%o1+%o2]
	.data
var:	.word	1, 2
