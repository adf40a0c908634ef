	.endif
	.else
	.elseif 1
	.if 1
	.else
	.else
	.elseif 0
	.endif
	.if 0
	.ifx foo
	.endif
	.ifdef 3
	.if x
	.endif
	.ifc a
	.endif
	.ifeqs "a" "b"
	.if 1
	.else
	nop
