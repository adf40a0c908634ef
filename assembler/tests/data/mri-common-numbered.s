# A block named by a number takes the name of the line's label after it;
# the label names the block.
	.data
	.globl lab
lab:	.common.s 1
in:	.ds.l 1
	.data
	.word lab, in
