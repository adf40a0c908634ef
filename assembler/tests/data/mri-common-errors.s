# Data placed in a block, a size not known yet, a global label in it.
	.data
	.common.s blk
	.globl g
g:	.ds.w 1
	.byte 1
	.common.s b2
	.space n
	.space 0
	.space -1
