	.text
	.globl	f1
	.type	f1,@function
f1:
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register 15, 31
	ret
	restore
	.cfi_endproc
