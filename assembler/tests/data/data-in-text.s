# With -R, ".data n" is subsection n + 1000 of .text: after the code.
	.data
	.word 1
	.text
	nop
	.data 2
	.word 2
