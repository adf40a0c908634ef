# Relocations asked for by name, among those of the data that needs one.
	.data
	.word 1, 2
	.reloc 4, R_SPARC_32, sym+8
	.reloc 0, VOF_RELOC_8, 5
	.reloc here, r_sparc_none
here:
	.word other
there:
	.reloc there, R_SPARC_32, here+2
	.globl g
g:	.reloc g, R_SPARC_16, g
