! Sections the script does not name.
	.section ".text"
	.global _start
_start:
	nop
	.section ".rodata.cst8","aM",@progbits,8
	.word	1, 2
	.section ".mine","aw",@progbits
	.word	3
