# Hand-written stabs of C++ classes: a class with its own virtual-table
# pointer, a protected member, a static member and a virtual method; a
# derived class whose virtual table lives in its base; and a class whose
# const method is a stub whose physical name is rebuilt (bar__C3fooi).
	.stabs	"shape.cc",100,0,0,0
	.stabs	"int:t1=r1;-2147483648;2147483647;",128,0,0,0
	.stabs	"Shape:Tt2=s8$vf2:3=*1,0;id:/11,32,32;count:1:_ZN5Shape5countE;area::4=#2,1,5=*2,6=6;:_ZN5Shape4areaEv;2A*2;2;;;~%2;",128,0,0,0
	.stabs	"Circle:Tt7=s12!1,020,2;radius:1,64,32;;~%2;",128,0,0,0
	.stabs	"foo:Tt8=s4x:1,0,32;bar::9=##1;:i;2B.;;",128,0,0,0
	.stabs	"",100,0,0,0
