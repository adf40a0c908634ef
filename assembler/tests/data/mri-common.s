# An MRI common block: .ds grows it, labels are offsets into it.
	.data
	.common.s blk, 4
first:	.ds.l 2
second:	.ds.b 3
	.text
	set second, %o0
	.data
	.word first, second+1
