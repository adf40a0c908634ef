	.text
	.globl	f2
	.type	f2,@function
f2:
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register 15, 31
	ret
	restore
	.cfi_endproc
