! The SPARC ABI's integer multiply, divide and remainder routines, which
! code for CPUs without those instructions (V7, -mcpu=leon3v7) calls:
! .umul and .mul leave the 64-bit product in %o1 (high) and %o0 (low);
! .udiv, .urem, .div and .rem leave their result in %o0.  Leaf routines:
! they use only %o0-%o5.

	.text
	.global	.umul
	.global	.mul
	.global	.udiv
	.global	.urem
	.global	.div
	.global	.rem
	.global	__muldi3

! Shift and add over the multiplier's bits.
	.align	4
.umul:
	mov	%o0, %o2		! multiplicand, 64 bits in %o3:%o2
	clr	%o3
	clr	%o4			! product in %o5:%o4
	clr	%o5
1:	andcc	%o1, 1, %g0
	be	2f
	 nop
	addcc	%o4, %o2, %o4
	addx	%o5, %o3, %o5
2:	addcc	%o2, %o2, %o2
	addx	%o3, %o3, %o3
	srl	%o1, 1, %o1
	cmp	%o1, 0
	bne	1b
	 nop
	mov	%o4, %o0
	retl
	 mov	%o5, %o1

! Signed: the unsigned product, its high word less each operand that the
! other one's sign bit counted 2^32 times.
	.align	4
.mul:
	mov	%o7, %o5
	mov	%o0, %g2		! kept for the correction
	mov	%o1, %g3
	call	.umul
	 nop
	mov	%o5, %o7
	cmp	%g2, 0
	bge	1f
	 nop
	sub	%o1, %g3, %o1
1:	cmp	%g3, 0
	bge	2f
	 nop
	sub	%o1, %g2, %o1
2:	retl
	 nop

! Unsigned restoring division of %o0 by %o1: quotient in %o2, remainder
! in %o3.  A remainder that carries out of 32 bits is past any divisor.
	.align	4
.Ludivmod:
	mov	%o0, %o2
	clr	%o3
	mov	32, %o4
1:	addcc	%o2, %o2, %o2
	addxcc	%o3, %o3, %o3
	bcs	3f
	 nop
	cmp	%o3, %o1
	blu	2f
	 nop
3:	sub	%o3, %o1, %o3
	or	%o2, 1, %o2
2:	subcc	%o4, 1, %o4
	bne	1b
	 nop
	retl
	 nop

	.align	4
.udiv:
	mov	%o7, %o5
	call	.Ludivmod
	 nop
	mov	%o5, %o7
	retl
	 mov	%o2, %o0

	.align	4
.urem:
	mov	%o7, %o5
	call	.Ludivmod
	 nop
	mov	%o5, %o7
	retl
	 mov	%o3, %o0

! Signed: the magnitudes divided, the quotient negative when the signs
! differ, the remainder with the dividend's sign.  %g2 holds the signs.
	.align	4
.Lsigned:
	xor	%o0, %o1, %g2		! bit 31: the quotient's sign
	srl	%g2, 31, %g2
	cmp	%o0, 0
	bge	1f
	 nop
	neg	%o0
	or	%g2, 2, %g2		! bit 1: the dividend's sign
1:	cmp	%o1, 0
	bge	2f
	 nop
	neg	%o1
2:	mov	%o7, %g3
	call	.Ludivmod
	 nop
	mov	%g3, %o7
	andcc	%g2, 1, %g0
	bne,a	3f
	 neg	%o2
3:	andcc	%g2, 2, %g0
	bne,a	4f
	 neg	%o3
4:	retl
	 nop

	.align	4
.div:
	mov	%o7, %o5
	call	.Lsigned
	 nop
	mov	%o5, %o7
	retl
	 mov	%o2, %o0

	.align	4
.rem:
	mov	%o7, %o5
	call	.Lsigned
	 nop
	mov	%o5, %o7
	retl
	 mov	%o3, %o0

! 64-bit product, low 64 bits: a = %o0:%o1, b = %o2:%o3 (high word first).
	.align	4
__muldi3:
	save	%sp, -96, %sp
	mov	%i1, %o0
	call	.umul			! a.lo * b.lo, all 64 bits
	 mov	%i3, %o1
	mov	%o0, %l0
	mov	%o1, %l1
	mov	%i0, %o0
	call	.umul			! a.hi * b.lo, low word
	 mov	%i3, %o1
	add	%l1, %o0, %l1
	mov	%i1, %o0
	call	.umul			! a.lo * b.hi, low word
	 mov	%i2, %o1
	add	%l1, %o0, %i0
	mov	%l0, %i1
	ret
	 restore
