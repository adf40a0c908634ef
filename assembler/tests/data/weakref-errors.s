	.weakref a, b
	.weakref b, a
	.weakref c, c
x:	.weakref x, y
	.weakref a, z
	.weakref q
	.weakref
	.set v, 1
	.weakref v, b
	.word v
