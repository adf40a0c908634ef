! .weakref: a reference through an alias is a reference to its target,
! which is weak while nothing names it directly.  Aliases are never
! written, nor is a target that nothing references.
	.weakref wa, wt
	.weakref ua, ut
	.weakref da, dt
	.weakref la, lt
	.weakref ca, wa
	.text
	call wa
	 nop
	.word ca + 4
	call da
	 nop
	call dt
	 nop
	.word la
	.data
	.word 0
lt:	.word 1
