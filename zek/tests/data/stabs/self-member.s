! Damaged stabs: struct node (12) has a member kids of type node itself,
! by value, which would make the struct endless; bigp's pointer target
! (3000) is defined inside bigp's own definition, growing the type table
! that bigp's slot lies in.
	.stabs	"self.c",100,0,0,.Ltext0
	.text
.Ltext0:
	.stabs	"int:t1=r1;-2147483648;2147483647;",128,0,0,0
	.stabs	"node:T12=s8val:1,0,32;kids:12,32,32;;",128,0,0,0
	.stabs	"bigp:t18=*3000=f1",128,0,0,0
	.stabs	"gn:G12",32,0,0,0
	.global	main
	.type	main,#function
	.align	4
	.stabs	"main:F1",36,0,5,main
main:
	retl
	 nop
.LME1:
	.size	main, .LME1-main
	.stabs	"",36,0,0,.LME1-main
	.stabs	"",100,0,0,.Letext
.Letext:
	.data
	.global	gn
	.align	4
	.type	gn,#object
	.size	gn, 8
gn:
	.word	7, 9
