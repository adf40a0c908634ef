! ro.c with stabs written by hand: get in .text, ga and gv in .data,
! which the object's layout places after .text.
	.stabs	"ro.c",100,0,0,.Ltext0
	.text
.Ltext0:
	.stabs	"int:t(0,1)=r(0,1);-2147483648;2147483647;",128,0,0,0
	.stabs	"ga:G(0,2)=ar(0,1);0;9;(0,1)",32,0,3,0
	.stabs	"gv:G(0,1)",32,0,4,0
	.global	get
	.type	get,#function
	.align	4
	.stabs	"get:F(0,1)",36,0,6,get
get:
	.stabn	68,0,6,.LM1-get
.LM1:
	sethi	%hi(ga), %o1
	or	%o1, %lo(ga), %o1
	sll	%o0, 2, %o0
	ld	[%o1+%o0], %o0
	sethi	%hi(gv), %o1
	ld	[%o1+%lo(gv)], %o1
	retl
	 add	%o0, %o1, %o0
.LME1:
	.size	get, .LME1-get
	.stabs	"",36,0,0,.LME1-get
	.stabs	"",100,0,0,.Letext
.Letext:
	.data
	.global	ga
	.align	4
	.type	ga,#object
	.size	ga, 40
ga:
	.word	0, 1, 2, 3, 4, 5, 6, 7, 8, 9
	.global	gv
	.align	4
	.type	gv,#object
	.size	gv, 4
gv:
	.word	5
