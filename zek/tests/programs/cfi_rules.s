! Hand-written functions whose call-frame information our as writes to
! .eh_frame (the default without .cfi_sections): a window-saving function
! with a remembered row, and a leaf that moves its CFA.  The CFI tests
! check the rule at every pc against these rows:
!   windowed: [0,4) %sp+0; [4,8) %fp+0; [8,12) %sp+96; [12,20) %fp+0
!   leaf:     [0,4) %sp+0; [4,12) %sp+16; %o7 saved at CFA-4 from 4 on
	.text
	.p2align 2
	.globl	windowed
	.type	windowed,@function
windowed:
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	nop
	.cfi_remember_state
	.cfi_def_cfa %sp, 96
	nop
	.cfi_restore_state
	ret
	restore
	.cfi_endproc
	.size	windowed, .-windowed

	.p2align 2
	.globl	leaf
	.type	leaf,@function
leaf:
	.cfi_startproc
	add %sp, -16, %sp
	.cfi_adjust_cfa_offset 16
	.cfi_offset %o7, -4
	retl
	sub %sp, -16, %sp
	.cfi_endproc
	.size	leaf, .-leaf

	.globl	main
	.type	main,@function
main:
	retl
	nop
	.size	main, .-main
