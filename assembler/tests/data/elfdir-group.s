# A COMDAT group of two sections, each with a relocation: the group lists
# every member and its relocation section, and its signature is the
# global function of the group's name.
	.section .text.foo,"axG",@progbits,foo,comdat
	.global foo
	.type foo, @function
foo:	call bar
	 nop
	.size foo, .-foo
	.section .data.foo,"awG",@progbits,foo,comdat
	.word foo
