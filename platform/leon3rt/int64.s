! The 64-bit integer helpers that 32-bit SPARC code from clang calls:
! division and remainder, signed and unsigned, and shifts by a variable
! count.  A 64-bit value travels in a register pair, high word first
! (%o0:%o1, then %o2:%o3); results come back in %o0:%o1.

	.text
	.global	__ashldi3
	.global	__lshrdi3
	.global	__ashrdi3
	.global	__udivdi3
	.global	__umoddi3
	.global	__divdi3
	.global	__moddi3

! long long __ashldi3(long long a, int n), 0 <= n < 64; likewise the right
! shifts.  Shift counts use only their low five bits, so -n acts as 32 - n.
	.align	4
__ashldi3:
	andcc	%o2, 32, %g0
	bne	1f
	 andcc	%o2, 31, %o2
	be	2f			! n = 0: a 32-bit shift by 32 - n would be wrong
	 sub	%g0, %o2, %o3
	srl	%o1, %o3, %o3		! bits moving from low to high word
	sll	%o0, %o2, %o0
	or	%o0, %o3, %o0
	retl
	 sll	%o1, %o2, %o1
1:	sll	%o1, %o2, %o0		! n >= 32: the low word moves up
	retl
	 clr	%o1
2:	retl
	 nop

	.align	4
__lshrdi3:
	andcc	%o2, 32, %g0
	bne	1f
	 andcc	%o2, 31, %o2
	be	2f
	 sub	%g0, %o2, %o3
	sll	%o0, %o3, %o3		! bits moving from high to low word
	srl	%o1, %o2, %o1
	or	%o1, %o3, %o1
	retl
	 srl	%o0, %o2, %o0
1:	srl	%o0, %o2, %o1
	retl
	 clr	%o0
2:	retl
	 nop

	.align	4
__ashrdi3:
	andcc	%o2, 32, %g0
	bne	1f
	 andcc	%o2, 31, %o2
	be	2f
	 sub	%g0, %o2, %o3
	sll	%o0, %o3, %o3
	srl	%o1, %o2, %o1
	or	%o1, %o3, %o1
	retl
	 sra	%o0, %o2, %o0
1:	sra	%o0, %o2, %o1
	retl
	 sra	%o0, 31, %o0		! the high word is all sign
2:	retl
	 nop

! Unsigned 64-bit division in the caller's window: dividend %i0:%i1,
! divisor %i2:%i3.  Leaves the quotient in %i0:%i1 and the remainder in
! %l0:%l1, using %l2, %l4 and %l5 (so %l7 survives).  One quotient bit per
! round: remainder:quotient shift left together, and the divisor is
! subtracted when it fits.  The shift never loses a remainder bit: the
! remainder stays below the divisor, and below 2^63 until the last round
! when the divisor is above 2^63.  Division by zero gives all ones.
	.align	4
.Ludivmod:
	clr	%l0
	clr	%l1
	mov	64, %l2
1:	addcc	%i1, %i1, %i1
	addxcc	%i0, %i0, %i0
	addxcc	%l1, %l1, %l1
	addx	%l0, %l0, %l0
	subcc	%l1, %i3, %l5
	subxcc	%l0, %i2, %l4
	bcs	2f			! borrow: the divisor does not fit
	 nop
	mov	%l4, %l0
	mov	%l5, %l1
	or	%i1, 1, %i1
2:	subcc	%l2, 1, %l2
	bne	1b
	 nop
	retl
	 nop

	.align	4
__udivdi3:
	save	%sp, -96, %sp
	call	.Ludivmod
	 nop
	ret
	 restore

	.align	4
__umoddi3:
	save	%sp, -96, %sp
	call	.Ludivmod
	 nop
	mov	%l0, %i0
	ret
	 restore %l1, %g0, %o1

! Signed forms: divide the magnitudes; the quotient is negative when the
! signs differ, the remainder takes the dividend's sign (C truncates).
	.align	4
__divdi3:
	save	%sp, -96, %sp
	xor	%i0, %i2, %l7		! sign of the quotient in bit 31
	call	.Labs_operands
	 nop
	call	.Ludivmod
	 nop
	tst	%l7
	bge	1f
	 nop
	subcc	%g0, %i1, %i1
	subx	%g0, %i0, %i0
1:	ret
	 restore

	.align	4
__moddi3:
	save	%sp, -96, %sp
	mov	%i0, %l7		! sign of the remainder in bit 31
	call	.Labs_operands
	 nop
	call	.Ludivmod
	 nop
	tst	%l7
	bge	1f
	 nop
	subcc	%g0, %l1, %l1
	subx	%g0, %l0, %l0
1:	mov	%l0, %i0
	ret
	 restore %l1, %g0, %o1

! Replaces %i0:%i1 and %i2:%i3 of the caller's window by their magnitudes
! (the most negative value stays as it is, which read unsigned is right).
	.align	4
.Labs_operands:
	tst	%i0
	bge	1f
	 nop
	subcc	%g0, %i1, %i1
	subx	%g0, %i0, %i0
1:	tst	%i2
	bge	2f
	 nop
	subcc	%g0, %i3, %i3
	subx	%g0, %i2, %i2
2:	retl
	 nop
