! Call-frame directives beyond what clang writes, in .eh_frame: offsets,
! restores, saved states, register rules and a second function.
	.text
	.globl	leaf
leaf:
	.cfi_startproc
	add	%sp, -16, %sp
	.cfi_adjust_cfa_offset 16
	st	%l0, [%sp+8]
	.cfi_offset %l0, -8
	st	%l1, [%sp+12]
	.cfi_rel_offset %l1, 12
	.cfi_remember_state
	ld	[%sp+8], %l0
	.cfi_restore %l0
	.cfi_undefined %g1
	.cfi_same_value %l1
	retl
	add	%sp, 16, %sp
	.cfi_restore_state
	nop
	.cfi_def_cfa_offset 0
	nop
	.cfi_endproc

	.globl	framed
framed:
	.cfi_startproc
	save	%sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%g2, %l2
	.cfi_register %g2, %l2
	nop
	.cfi_def_cfa %fp, 8
	nop
	nop
	nop
	.cfi_def_cfa %sp, 0
	ret
	restore
	.cfi_endproc

	.section .text.cold,"ax",@progbits
cold:
	.cfi_startproc
	.cfi_return_column %i7
	.cfi_signal_frame
	nop
	.cfi_escape 0x07, 0x05
	.cfi_def_cfa %g1, 96
	retl
	nop
	.cfi_endproc
