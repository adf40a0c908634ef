# A repetition that would expand past the limit ends the run at once.
	.data
	.rept 1000000000000
	.byte 1
	.endr
