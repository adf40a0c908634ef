	.data
	.if 0
	.byte 1
	.else
	.byte 2
	.endif
	.if 1
	.byte 3
	.else
	.byte 4
	.endif
	.byte 5
