! A local indirect function keeps its own symbol in relocations (a section
! symbol would lose the IFUNC type), even for a call in its own section;
! the plain local function beside it is reduced as usual.  The .type comes
! after the uses: the choice is made at the end.
	.text
	nop
resolver:
	retl
	nop
plain:
	call	resolver
	nop
	call	plain
	nop
	.type	resolver, @tolk_indirect_function
	.data
	.word	resolver+8
	.word	plain
	.word	0
	.reloc	8, R_SPARC_32, resolver
