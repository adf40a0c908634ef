! Damaged stabs: three structs whose member kids holds the struct itself
! by value through a type that becomes the struct only after the member
! took it.  node's kids is type 18, a typedef of node defined later; leaf's
! kids is type 21, first a typedef of int, then defined again as leaf;
! tree's kids is type 31, a reference to struct tree before its body.
	.stabs	"self-late.c",100,0,0,.Ltext0
	.text
.Ltext0:
	.stabs	"int:t1=r1;-2147483648;2147483647;",128,0,0,0
	.stabs	"node:T12=s8val:1,0,32;kids:18,32,32;;",128,0,0,0
	.stabs	"node_t:t18=12",128,0,0,0
	.stabs	"count:t21=1",128,0,0,0
	.stabs	"leaf:T20=s8val:1,0,32;kids:21,32,32;;",128,0,0,0
	.stabs	"leaf_t:t21=20",128,0,0,0
	.stabs	"tp:t31=xstree:",128,0,0,0
	.stabs	"tree:T30=s8val:1,0,32;kids:31,32,32;;",128,0,0,0
	.stabs	"gn:G12",32,0,0,0
	.stabs	"gl:G20",32,0,0,0
	.stabs	"gt:G30",32,0,0,0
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
	.global	gn, gl, gt
	.align	4
	.type	gn,#object
	.size	gn, 8
gn:
	.word	7, 9
	.type	gl,#object
	.size	gl, 8
gl:
	.word	5, 6
	.type	gt,#object
	.size	gt, 8
gt:
	.word	3, 4
