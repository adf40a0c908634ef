	.data
	.byte 1
	.nolist
	.byte 2
	.list
	.byte 3
