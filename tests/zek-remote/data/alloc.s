! A program that gives the debugger memory: malloc hands out pieces of a
! static heap, or 0 once malloc_fails is set; count_chars counts a
! string's characters.  main calls idle in a loop, for a breakpoint.
	.text
	.global	main
	.align	4
main:
	save	%sp, -96, %sp
1:	call	idle
	 nop
	ba	1b
	 nop

	.global	idle
	.align	4
idle:
	retl
	 nop

! void *malloc(unsigned n): 8-byte pieces of heap, 0 when malloc_fails.
	.global	malloc
	.align	4
malloc:
	sethi	%hi(malloc_fails), %o1
	ld	[%o1 + %lo(malloc_fails)], %o1
	tst	%o1
	bne	2f
	 sethi	%hi(heap_next), %o2
	ld	[%o2 + %lo(heap_next)], %o3
	add	%o0, 7, %o0
	and	%o0, -8, %o0
	add	%o3, %o0, %o4
	st	%o4, [%o2 + %lo(heap_next)]
	retl
	 mov	%o3, %o0
2:	retl
	 mov	0, %o0

! int count_chars(const char *s)
	.global	count_chars
	.align	4
count_chars:
	mov	0, %o1
1:	ldub	[%o0 + %o1], %o2
	tst	%o2
	bne,a	1b
	 inc	%o1
	retl
	 mov	%o1, %o0

	.data
	.align	8
	.global	malloc_fails
malloc_fails:
	.word	0
	.global	heap_next
heap_next:
	.word	heap
	.align	8
	.global	heap
heap:
	.skip	256
