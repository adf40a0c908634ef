	.text
	.weak w
	.local l
	.comm l, 8, 4
	.comm c, 4, 8
	.tls_common t, 4, 4
	.lcomm lc, 16
	.hidden f, g
	.protected p
	.internal i
f:	.type f, 2
	.size f, 4
	nop
	.symver f, f@V1
	.symver u, u@@@V2
	.long u
	.type o, STT_OBJECT
	.type q, tolk_indirect_function
	.line 40
	.vtable_entry f, 8
	.vtable_inherit f, 0
	.file "a.c"
