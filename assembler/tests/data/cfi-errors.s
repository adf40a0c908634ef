# Mistakes in cfi directives and what each one reports.
	.cfi_label outside
	.cfi_endproc
	.cfi_fde_data 1
	.text
p:
	.cfi_startproc
	.cfi_startproc
	.cfi_offset %o7, 6
	.cfi_offset %nosuch, 8
	.cfi_offset %o1 8
	.cfi_restore_state
	.cfi_personality 0x01, p
	.cfi_personality 0x10, 1
	.cfi_lsda 0x1b
	.cfi_val_encoded_addr %o0, 0xff, p
	nop
	.cfi_endproc
	.cfi_personality_id 1
	.cfi_inline_lsda
	.cfi_sections .debug_frame
	.cfi_sections .eh_frame
q:
	.cfi_startproc
	nop
