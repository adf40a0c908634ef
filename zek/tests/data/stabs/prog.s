! A C program described by hand-written stabs (no compiler here emits
! them), as if from:
!   struct point { int x; int y; };
!   struct point origin;
!   int g = 5;
!   int main (void) { int local = g; return local; }
	.stabs	"/src/",100,0,0,.Ltext0
	.stabs	"prog.c",100,0,0,.Ltext0
	.text
.Ltext0:
	.stabs	"int:t(0,1)=r(0,1);-2147483648;2147483647;",128,0,0,0
	.stabs	"char:t(0,2)=r(0,2);0;127;",128,0,0,0
	.stabs	"point:T(0,3)=s8x:(0,1),0,32;y:(0,1),32,32;;",128,0,0,0
	.global	main
	.type	main,#function
	.align	4
	.stabs	"main:F(0,1)",36,0,5,main
main:
	.stabn	68,0,5,.LM1-main
.LM1:
	save	%sp, -104, %sp
	.stabn	68,0,6,.LM2-main
.LM2:
	sethi	%hi(g), %g1
	ld	[%g1+%lo(g)], %g1
	st	%g1, [%fp-4]
	.stabn	68,0,7,.LM3-main
.LM3:
	ld	[%fp-4], %i0
	ret
	restore
.LME1:
	.size	main, .LME1-main
	.stabs	"local:(0,1)",128,0,6,-4
	.stabn	192,0,0,.LM2-main
	.stabn	224,0,0,.LME1-main
	.stabs	"",36,0,0,.LME1-main
	.stabs	"g:G(0,1)",32,0,3,0
	.stabs	"origin:G(0,3)",32,0,2,0
	.data
	.align	4
	.global	g
g:
	.word	5
	.global	origin
origin:
	.word	0, 0
	.text
	.stabs	"",100,0,0,.Letext
.Letext:
