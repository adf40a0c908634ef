#as: --enforce-aligned-data
	.data
	.byte	1
	.half	2
	.align	4
	.word	3
	.byte	4
	.word	5
	.uaword	6
	.byte	7, 8
	.xword	9
	.struct	2
	.word	0
	.section .rodata
	.byte 1
	.long a - b
a:	.skip 3
b:	.half 1
