! Macro definitions and invocations, repetition and iteration; every
! expansion lands in .data so that the dump shows what was substituted.
	.data
	.macro pair a, b=2
	.byte \a, \b
	.endm
	pair 1			! 01 02: b takes its default
	pair b=3, a=4		! 04 03: keyword arguments
	.macro rest first, others:vararg
	.ascii "\others"
	.endm
	rest 1, x, y		! "x,y": the rest of the (scrubbed) line
	.macro count
	.byte \@
	.endm
	count			! 03: three expansions came before
	count			! 04
	.rept 3
	.rept 2
	.byte 0x77
	.endr
	.endr			! six 77
	.irpc c, "a b"
	.ascii "\c"
	.endr			! a, blank, b
	.irpc c, cd
	.ascii "\c"
	.endr			! c, d
	.irp v, 5, 6, 7
	.byte \v
	.endr			! 05 06 07
	.rept 0
	.byte 0xee
	.endr
	.rept -1
	.byte 0xee
	.endr
	.macro .word
	.endm
	.word 0x01020304	! the pseudo-op wins over the macro
	.macro leave
	.byte 0x10
	.exitm
	.byte 0xee
	.endm
	leave			! 10 only
	.macro paste p
	.ascii "\(p)\p\()x"
	.endm
	paste q			! pqx: \(p) is literal text, \() is empty
mac:	.macro v		! a label names the macro; it marks no place
	.byte \v
	.endm
	mac 9			! 09
	.macro early
	.if 1
	.byte 0x11
	.exitm			! also closes the .if opened in the expansion
	.endif
	.byte 0xee
	.endm
	early			! 11
