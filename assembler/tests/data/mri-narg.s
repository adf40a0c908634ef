# .mri also switches the macro syntax, where NARG is reserved.
	.mri 1
	.macro m NARG
	endm
