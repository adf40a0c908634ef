# Hand-written stabs of two units that define the same struct (one in an
# included header), with XCOFF built-in type numbers, a float and a
# complex range, and a struct referred to before its definition.
	.stabs	"a.c",100,0,0,0
	.stabs	"pair.h",130,0,0,0
	.stabs	"pair:T(1,1)=s8a:(0,-1),0,32;b:(0,-12),32,32;;",128,0,0,0
	.stabn	162,0,0,0
	.stabs	"p1:G(1,1)",32,0,0,0x100
	.stabs	"",100,0,0,0
	.stabs	"b.c",100,0,0,0
	.stabs	"pair:T1=s8a:-1,0,32;b:-12,32,32;;",128,0,0,0
	.stabs	"p2:G1",32,0,0,0x108
	.stabs	"d:G2=r1;8;0;",32,0,0,0x110
	.stabs	"z:G3=r3;8;0;",32,0,0,0x118
	.stabs	"",100,0,0,0
