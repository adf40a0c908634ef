! Each expansion invokes the macro again until n reaches `depth' (given
! with --defsym): depth 100 nests 101 expansions, the most allowed.
	.macro nest n
	.if \n < depth
	nest "(\n+1)"
	.endif
	.endm
	nest 0
