# .cfi_sections naming only .debug_frame: the CIE id is 0xffffffff, the CIE
# pointer and the addresses are plain 4-byte values, and no .eh_frame is
# made.  Across frags (here split by an alignment) the advance is sized
# after relaxation.
	.cfi_sections .debug_frame
	.text
	.globl	f
f:
	.cfi_startproc
	save	%sp, -96, %sp
	.cfi_def_cfa_register %fp
	.p2align 5
	.cfi_rel_offset %i0, 8
	ret
	restore
	.cfi_endproc
