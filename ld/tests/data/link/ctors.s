! A constructor table entry, which carries a relocation.
	.section ".text"
	.global _start
_start:
	retl
	 nop
	.section ".init_array","aw",@init_array
	.align	4
	.word	_start
