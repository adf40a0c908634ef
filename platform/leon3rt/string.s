! The memory routines compilers call on their own (structure copies and
! zero initialisers) and programs call by name: memset, memcpy, memmove and
! memcmp.  A byte at a time: small, and right for any alignment.

	.text
	.global	memset
	.global	memcpy
	.global	memmove
	.global	memcmp

! void *memset(void *s, int c, size_t n): returns s.
	.align	4
memset:
	tst	%o2
	be	2f
	 mov	%o0, %o3
1:	stb	%o1, [%o3]
	subcc	%o2, 1, %o2
	bne	1b
	 inc	%o3
2:	retl
	 nop

! void *memcpy(void *d, const void *s, size_t n): returns d.  Copies from
! the first byte up, which memmove relies on.
	.align	4
memcpy:
	tst	%o2
	be	2f
	 mov	%o0, %o3
1:	ldub	[%o1], %o4
	inc	%o1
	stb	%o4, [%o3]
	subcc	%o2, 1, %o2
	bne	1b
	 inc	%o3
2:	retl
	 nop

! void *memmove(void *d, const void *s, size_t n): returns d.  A
! destination below the source, or past its end, is copied upwards; one
! that starts inside the source is copied from the last byte down.
	.align	4
memmove:
	cmp	%o0, %o1
	bleu	memcpy
	 add	%o1, %o2, %o4		! end of the source
	cmp	%o0, %o4
	bgeu	memcpy
	 add	%o0, %o2, %o3		! end of the destination; n > 0 here
1:	dec	%o4
	ldub	[%o4], %o5
	dec	%o3
	subcc	%o2, 1, %o2
	bne	1b
	 stb	%o5, [%o3]
	retl
	 nop

! int memcmp(const void *a, const void *b, size_t n): the difference of the
! first bytes that differ, as unsigned chars; 0 when none does.
	.align	4
memcmp:
	tst	%o2
	be	3f
	 nop
1:	ldub	[%o0], %o3
	ldub	[%o1], %o4
	subcc	%o3, %o4, %o5
	bne	2f
	 inc	%o0
	subcc	%o2, 1, %o2
	bne	1b
	 inc	%o1
3:	retl
	 clr	%o0
2:	retl
	 mov	%o5, %o0
