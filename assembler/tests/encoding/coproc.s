! Coprocessor branches, loads and stores.  The reference takes no cpop1 or
! cpop2, so they are not here.
	.text
start:
	cba	start
	cbn	start
	cb3	start
	cb2	start
	cb23	start
	cb1	start
	cb13	start
	cb12	start
	cb123	start
	cb0	start
	cb03	start
	cb02	start
	cb023	start
	cb01	start
	cb013	start
	cb012	start
	cba,a	start
	cb3,a	start
	cb012,a	start
	nop
	ld	[%o0], %c1
	ld	[%o0+%o1], %c2
	ld	[%o0+8], %c31
	ldd	[%o2], %c4
	ldd	[%o2+%g1], %c6
	st	%c1, [%o0]
	st	%c3, [%o0+%o1]
	st	%c5, [%o0-4]
	std	%c8, [%o2]
	std	%c10, [%o2+16]
	ld	[%o0], %csr
	ld	[%o0+4], %csr
	st	%csr, [%o0]
	st	%csr, [%o0+%o1]
	std	%cq, [%o0]
	std	%cq, [%o0+8]
