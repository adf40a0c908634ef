! Mistakes in macro definitions and invocations.
	.macro two a, b
	.byte \a, \b
	.endm
	two a=1, 2
	two 1, 2, 3
	.macro needs a:req
	.byte \a+0
	.endm
	needs
	.macro two
	.endm
	.macro
	.endm
	.macro bad a:maybe
	.endm
	.macro dup a, a
	.endm
	two 1, c=2
	.purgem two
	.purgem two
	.endm
	.endr
	.exitm
	.macro oops
	.err
	.endm
	nop
	oops			! the error names this line
	.macro unterminated
	.byte 1
