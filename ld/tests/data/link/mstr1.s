! A global at a string of a merged section; mstr2.s holds the same string.
	.section	.rodata.str1.1,"aMS",@progbits,1
	.globl	greet
greet:
	.asciz	"hello"
