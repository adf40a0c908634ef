	.data
	.byte 1
	.byte 256
	bogus
