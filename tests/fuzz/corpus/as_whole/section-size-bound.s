	.data
	.skip 0x7fffffff
	.space 0x100000000, 1
	.fill 0x40000000, 8, 0
	.bss
	.skip 0xffffffff
	.zero 0xfffffff0
	.text
	.org 0x80000000
	.section .big,"aw",@nobits
	.skip 0x80000000
	.skip 0x80000000
	.dcb.l 0x40000000, 0
