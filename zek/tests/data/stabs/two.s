! A relocatable object with two functions, as our as leaves it: the words
! of the function entries are zero and their addresses are the addends of
! .rela.stab (helper, a static function, is .text+0xc).
	.stabs	"two.c",100,0,0,.Ltext0
	.text
.Ltext0:
	.stabs	"int:t(0,1)=r(0,1);-2147483648;2147483647;",128,0,0,0
	.global	main
	.type	main,#function
	.align	4
	.stabs	"main:F(0,1)",36,0,3,main
main:
	.stabn	68,0,3,.LM1-main
.LM1:
	mov	%o7, %g1
	call	helper
	 mov	%g1, %o7
.LME1:
	.size	main, .LME1-main
	.stabs	"",36,0,0,.LME1-main
	.type	helper,#function
	.align	4
	.stabs	"helper:f(0,1)",36,0,8,helper
helper:
	.stabn	68,0,8,.LM2-helper
.LM2:
	retl
	 mov	7, %o0
.LME2:
	.size	helper, .LME2-helper
	.stabs	"",36,0,0,.LME2-helper
	.stabs	"",100,0,0,.Letext
.Letext:
