	.comm c, 8
	.ifdef text
	.text
	.else
	.data
	.word 1
	.endif
c:	.word 5
