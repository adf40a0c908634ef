#as: -Av8 --relax
	.text
a:	nop
	.align 8
	.skip 5
	.org . + 7
b:	ba c
	 nop
	.balign 16, 0x90
	.fill 3, 2, 0x1234
c:	.word b - a, c - b, (c - a) / 4
	.byte c - a
	.if b - a > 4
	.word 1
	.endif
	.space c - b, 0xff
	.set d, c - a
	.p2align 3
e:	.uahalf e - a
	call f
	 nop
f:	retl
	 nop
