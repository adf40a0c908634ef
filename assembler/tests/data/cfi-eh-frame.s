# .eh_frame from cfi directives: `two` shares the CIE of `one`; `three`,
# opened `simple`, gets a CIE without the initial rule; `four` has a
# personality and an LSDA, so a "zPLR" CIE of its own.  In `one` an advance
# of 0x100 bytes is DW_CFA_advance_loc1 0x40 and a save at -8 is factored.
	.text
	.globl	one
one:
	.cfi_startproc
	save	%sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	.skip	256
	.cfi_offset %l0, -8
	ret
	restore
	.cfi_endproc

	.globl	two
two:
	.cfi_startproc
	save	%sp, -96, %sp
	.cfi_remember_state
	.cfi_adjust_cfa_offset 8
	.cfi_restore_state
	ret
	restore
	.cfi_endproc

three:
	.cfi_startproc simple
	retl
	.cfi_undefined %o7
	nop
	.cfi_endproc

four:
	.cfi_startproc
	.cfi_personality 0x9b, __personality
	.cfi_lsda 0x1b, .Lexcept
	retl
	nop
	.cfi_endproc

	.section .rodata
.Lexcept:
	.word	0
