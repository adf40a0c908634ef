	.macro m a
	.byte \a
	.byte \a+1
	.endm
	.data
	m 1
	.rept 2
	.byte 5
	.endr
	.irp x,7,8
	m \x
	.endr
