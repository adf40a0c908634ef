	.data
	.if 1
	.byte 1
	.else
	.byte 2
