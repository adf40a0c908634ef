# An offset past the bytes of the section is found when relocations are
# written.
	.data
	.word 0
	.reloc 100, R_SPARC_32
