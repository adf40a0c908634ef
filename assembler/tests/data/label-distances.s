# Distances between labels that only fixed-size data separates are known
# at once, also with -a, whose listing closes a frag at every line.
	.data
a:	.word	1
	.word	2
b:
	.fill	b - a, 1, 0x55
	.if	b - a == 8
	.byte	9
	.endif
	.if	a - b == -8
	.byte	10
	.endif
