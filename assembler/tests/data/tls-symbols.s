	sethi %tie_hi22(u), %o0
	.section .tbss,"awT",@nobits
t:	.word 0
	.text
	sethi %tle_hix22(t), %o0
