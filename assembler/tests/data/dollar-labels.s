! Dollar labels: "N$" names the N$ defined since the last ordinary label,
! else the next one; an ordinary label starts a new stretch.
	.text
1$:	nop
	ba 1$
	ba 2$
	nop
2$:	nop
x:	ba 1$
1$:	nop
	ba 1$
	.word 0$
0$:	.word 0$
