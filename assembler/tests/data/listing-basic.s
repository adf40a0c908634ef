	.text
start:	nop
	mov 1, %o0
	.data
	.byte 1,2,3,4,5,6,7,8,9
	.fill 3,1,0xff
	.word start, ext
	.title "A"
	.sbttl "sub"
