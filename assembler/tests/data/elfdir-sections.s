# Section flags, types and the warnings of the special names.
	.section .text.foo,"ax",@progbits
	.section .text.foo,"aw"
	.section .init_array,"aw",@progbits
	.section .rodata.str1.1,"aMS",@progbits,1
	.asciz "ab"
	.section .rodata.nosize,"aMS",@progbits
	.section .words,#alloc,#write
	.section .flagged,"a",@nobits
	.section .odd,"a","bogus"
	.section .tls,"awT",@progbits
	.section .ex,"e"
	.section .data,"aw",@nobits
	.section .mrg,"am",@progbits,4
	.section .mrgs,"ams",@progbits,1
