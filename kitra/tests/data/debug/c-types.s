# Hand-written stabs of a small C unit: typedefs, an enum, a struct that
# points to itself, arrays, pointers to functions and arrays, constants,
# static and global variables, and two functions with nested blocks, a
# register parameter and line numbers.  Addresses are plain numbers.
	.stabs	"/src/",100,0,0,0x1000
	.stabs	"shapes.c",100,0,0,0x1000
	.stabs	"int:t1=r1;-2147483648;2147483647;",128,0,0,0
	.stabs	"char:t2=r2;0;127;",128,0,0,0
	.stabs	"unsigned int:t3=r3;0;4294967295;",128,0,0,0
	.stabs	"color:T4=ered:0,green:1,blue:5,black:6,;",128,0,0,0
	.stabs	"node:T5=s12value:1,0,32;next:6=*5,32,32;tint:4,64,32;;",128,0,0,0
	.stabs	"Node:t7=5",128,0,0,0
	.stabs	"name_t:t8=ar1;0;15;2",128,0,0,0
	.stabs	"handler:t9=*10=f1",128,0,0,0
	.stabs	"grid_t:t11=*12=ar1;0;3;1",128,0,0,0
	.stabs	"ptrs_t:t13=ar1;0;3;6",128,0,0,0
	.stabs	"limit:c=i100",128,0,0,0
	.stabs	"ratio:c=r1.5",128,0,0,0
	.stabs	"def_color:c=e4,5",128,0,0,0
	.stabs	"total:S1",38,0,0,0x2000
	.stabs	"count:G3",32,0,0,0x999
	.stabs	"area:f1",36,0,0,0x10a0
	.stabs	"w:p1",160,0,0,0x44
	.stabs	"h:p1",160,0,0,0x48
	.stabs	"r:1",128,0,0,0x1c
	.stabn	68,0,12,0x8
	.stabn	192,0,0,0x8
	.stabn	224,0,0,0x20
	.stabs	"",36,0,0,0x30
	.stabs	"main:F1",36,0,0,0x10d0
	.stabs	"argc:P1",64,0,0,24
	.stabs	"seen:V1",38,0,0,0x2004
	.stabn	68,0,30,0x4
	.stabn	68,0,31,0x10
	.stabs	"",36,0,0,0x20
	.stabs	"",100,0,0,0x10f0
	.data
	.word	0
	.globl	count
count:
	.word	0
