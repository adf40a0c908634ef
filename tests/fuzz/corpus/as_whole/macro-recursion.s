	.macro grow n
	.byte \n
	.if \n < 12
	grow "(\n+1)"
	grow "(\n+2)"
	.endif
	.endm
	grow 0
	.macro self
	self
	.endm
	self
	.rept 100
	.rept 100
	.byte 0
	.endr
	.endr
	.irp x, 1, 2, 3
	.irpc c, abc
	.ascii "\x\c"
	.endr
	.endr
