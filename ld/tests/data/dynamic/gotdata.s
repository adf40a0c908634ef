! GOT-data loads, as position-independent code reaches data: of a local
! string, through the section symbol of .rodata with addend 8, and of a
! global word.  %l7 holds the GOT's address.
	.section .rodata
	.align	4
.LC0:	.asciz	"first"
	.align	4
.LC1:	.asciz	"hello"
	.data
	.align	4
	.global	gv
gv:	.word	5
	.text
	.align	4
	.global	f
f:
	sethi	%gdop_hix22(.LC1), %g1
	xor	%g1, %gdop_lox10(.LC1), %g1
	ld	[%l7 + %g1], %o0, %gdop(.LC1)
	sethi	%gdop_hix22(gv), %g2
	xor	%g2, %gdop_lox10(gv), %g2
	ld	[%l7 + %g2], %o1, %gdop(gv)
	retl
	 nop
