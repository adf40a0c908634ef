# Two warnings and no error.
	.data
	.byte 256
	.byte 257
