! A repetition that never ends.
	.data
	.rept 3
	.byte 1
