	.text
b:	nop
	.data
c:	.word 0
	.equ a, b - c
	.word a
	.word (b - c) * 2
	.word -b
d:	.align 4
e:	.word 4 / (e - d)
	x = 4 / (e - d)
	.word x
	y = z
	z = y
	.word y
