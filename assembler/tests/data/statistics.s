# Two subsections of .text and one of .data; three local labels, one of
# them made global.
	.text
.L1:	nop
	b .L2
	nop
.L2:	.globl .L3
.L3:	nop
	.data
	.word .L1
	.text 1
	nop
