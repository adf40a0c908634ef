# Mistakes of the ELF directives: each line's message, and no object.
	.section .x,alloc
	.section .y,"a",@progbits
	.popsection
	.type f, @nonsense
	.size f
	.size f,
	.symver f
	.symver f, fV
	.symver g, g@A
	.symver g, g@B
	.weak
	.vtable_inherit nochild, 0
	.vtable_entry e
	.version nope
	.tolk_attribute name, 1
	.tolk_attribute 5, 1
	.tolk_attribute 4 1
	.symver und, und@@V
	.long und
	.weak wc
	.comm wc, 4
	.type dd, common
dd:	.type dd, common
s:	.size s, undefined_sym
