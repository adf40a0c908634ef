! After another string, the string mstr1.s holds too: merged into one.
	.section	.rodata.str1.1,"aMS",@progbits,1
	.asciz	"other"
	.globl	msg
msg:
	.asciz	"hello"
