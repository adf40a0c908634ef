! Traps on every condition, in every operand form the reference takes (not
! `ta 5+%g1` nor `ta %g1-1`).
	.text
	ta	1
	tn	2
	tne	3
	te	4
	tg	5
	tle	6
	tge	7
	tl	8
	tgu	9
	tleu	10
	tcc	11
	tcs	12
	tpos	13
	tneg	14
	tvc	15
	tvs	16
	tnz	17
	tz	18
	tgeu	19
	tlu	20
	t	21
	ta	%g1
	ta	%g1+%g2
	ta	%g1+5
	tne	%o0+%o1
	tleu	%l0+127
	ta	0x7f
	iflush	%o0
	flush	%o0+%o1
	flush	%o0+8
