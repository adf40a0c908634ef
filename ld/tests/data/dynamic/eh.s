! One function with call-frame information, for --eh-frame-hdr.
	.text
	.globl	f
	.type	f,@function
	.p2align 2
f:
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	ret
	restore
	.cfi_endproc
	.size	f, .-f
