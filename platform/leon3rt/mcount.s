! Call-graph profiling for programs compiled with -pg: each function calls
! mcount right after its save, so %o7 is the call in the function (the
! callee) and %i7 the call site in its caller.  Arcs go into a fixed table
! of 64 {from, self, count} entries; calls past a full table are not
! counted.  At exit (start.s calls __profile_write when this file is linked)
! the profile is printed on the UART as the hex bytes of a tagged profile
! file (version 1, arc records only) between the lines "gmon-begin" and
! "gmon-end".

	.set	UART_DATA, 0x80000100
	.set	MAX_ARCS, 64

	.section ".bss"
	.align	4
__arc_count:
	.skip	4
__arcs:
	.skip	MAX_ARCS * 12

	.text
	.global	mcount
	.global	__profile_write

! Leaf routine: only the caller's out registers are used (the callee has
! just saved, so they hold nothing of its own yet).
	.align	4
mcount:
	set	__arcs, %o0
	set	__arc_count, %o1
	ld	[%o1], %o2		! arcs in the table
	mov	0, %o3
1:	cmp	%o3, %o2
	be	3f
	 nop
	ld	[%o0], %o4
	cmp	%o4, %i7
	bne	2f
	 nop
	ld	[%o0 + 4], %o4
	cmp	%o4, %o7
	bne	2f
	 nop
	ld	[%o0 + 8], %o4		! a known arc: one more call
	inc	%o4
	retl
	 st	%o4, [%o0 + 8]
2:	inc	%o3
	ba	1b
	 add	%o0, 12, %o0
3:	cmp	%o2, MAX_ARCS		! a new arc, when there is room
	be	4f
	 nop
	st	%i7, [%o0]
	st	%o7, [%o0 + 4]
	mov	1, %o4
	st	%o4, [%o0 + 8]
	inc	%o2
	st	%o2, [%o1]
4:	retl
	 nop

! Prints the byte in %o0 as two hex digits; uses %o1-%o3.
	.align	4
.Lhex:
	set	UART_DATA, %o1
	set	.Ldigits, %o3
	srl	%o0, 4, %o2
	and	%o2, 15, %o2
	ldub	[%o3 + %o2], %o2
	st	%o2, [%o1]
	and	%o0, 15, %o2
	ldub	[%o3 + %o2], %o2
	retl
	 st	%o2, [%o1]

	.align	4
__profile_write:
	save	%sp, -96, %sp
	set	.Lbegin, %o0
	call	puts
	 nop
	set	.Lheader, %l1		! magic, version 1, spare
	mov	20, %l2
1:	ldub	[%l1], %o0
	call	.Lhex
	 nop
	deccc	%l2
	bne	1b
	 inc	%l1
	set	__arcs, %l1
	set	__arc_count, %l3
	ld	[%l3], %l3
2:	tst	%l3
	be	4f
	 nop
	call	.Lhex			! tag 1: an arc
	 mov	1, %o0
	mov	12, %l2			! from, self and count, big-endian
3:	ldub	[%l1], %o0
	call	.Lhex
	 nop
	deccc	%l2
	bne	3b
	 inc	%l1
	ba	2b
	 dec	%l3
4:	set	UART_DATA, %o1
	mov	'\n', %o2
	st	%o2, [%o1]
	set	.Lend, %o0
	call	puts
	 nop
	ret
	 restore

	.section ".rodata"
.Ldigits:
	.ascii	"0123456789abcdef"
.Lheader:
	.ascii	"gmon"
	.byte	0, 0, 0, 1
	.byte	0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
.Lbegin:
	.asciz	"gmon-begin"
.Lend:
	.asciz	"gmon-end"
