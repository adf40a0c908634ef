! One object's share of sections that scripts leave unnamed: an entry of
! mysec and, assembled with -g, the debugging sections.  All but
! .debug_abbrev carry relocations.
	.section ".text"
	.cfi_sections .debug_frame
part:
	.cfi_startproc
	retl
	 nop
	.cfi_endproc
	.section "mysec","aw",@progbits
	.align	4
	.word	part
