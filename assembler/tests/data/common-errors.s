	.comm	bad,4,"text"
	.local	odd
	.comm	odd,4,3
	.comm	nosize
	.lcomm	three,4,4
	.comm	neg,-4
