! Damaged stabs: types that come back to themselves through no struct or
! union.  char (type 2) is a function returning itself; pp (3) points to
! a function (4) returning pp; qq (5) is a pointer to a const variant of
! itself.  A struct whose member points to it is an ordinary cycle.
	.stabs	"selfref.c",100,0,0,.Ltext0
	.text
.Ltext0:
	.stabs	"int:t(0,1)=r(0,1);-2147483648;2147483647;",128,0,0,0
	.stabs	"char:t2=f2;0;127;",128,0,0,0
	.stabs	"pp:t3=*4=f3",128,0,0,0
	.stabs	"qq:t5=*6=k5",128,0,0,0
	.stabs	"node:T7=s8next:8=*7,0,32;v:(0,1),32,32;;",128,0,0,0
	.global	main
	.type	main,#function
	.align	4
	.stabs	"main:F(0,1)",36,0,5,main
main:
	retl
	 nop
.LME1:
	.size	main, .LME1-main
	.stabs	"",36,0,0,.LME1-main
	.stabs	"",100,0,0,.Letext
.Letext:
