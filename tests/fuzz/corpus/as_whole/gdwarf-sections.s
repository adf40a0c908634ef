#as: -g --gdwarf-sections
	.file 1 "ds.c"
	.section .text.f,"ax",@progbits
	.globl	f
f:
	.loc 1 2 0
	retl
	.loc 1 3 0
	nop
	.section .text.g,"ax",@progbits
g:
	.loc 1 6 0
	retl
	nop
	.text
	.loc 1 9 0
	nop
	.section .text.h,"axG",@progbits,h,comdat
h:	nop
