	.section .text.foo,"axG",@progbits,foo,comdat
	.global foo
	.type foo, @function
foo:	call bar
	nop
	retl
	 nop
	.size foo, .-foo
	.pushsection .data, 2
	.word foo
	.popsection
	.section .rodata.str1.1,"aMS",@progbits,1
	.asciz "x"
	.previous
	.subsection 1
	.ident "id"
	.version "1"
	.section .y,#alloc,#write
	.tolk_attribute 4, 1
