# --enforce-aligned-data: a value of 2, 4 or 8 bytes must fall on a
# multiple of its size; single bytes and the unaligned directives are free.
	.data
	.byte	1
	.half	2
	.align	4
	.word	3
	.byte	4
	.word	5
	.uaword	6
	.byte	7, 8
	.struct	2
	.word	0
