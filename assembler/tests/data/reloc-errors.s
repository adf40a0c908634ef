	.data
	.word 0
	.reloc 0, BOGUS
	.reloc
	.reloc 0
	.reloc 0, VOF_RELOC_12
	.reloc undefined_label, R_SPARC_32
