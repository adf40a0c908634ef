! The % operators and data directives with relocations.
	.text
	sethi	%hi(sym), %o0
	or	%o0, %lo(sym), %o0
	ld	[%o0+%lo(sym+8)], %o1
	sethi	%hi(sym+0x400), %o0
	sethi	%hi(0xdeadbeef), %o1
	or	%o1, %lo(0xdeadbeef), %o1
	add	%o0, %lo(.Ldata), %o0
	sethi	%pc22(sym), %o0
	or	%o0, %pc10(sym), %o0
	sethi	%hi(.Ldata+4), %o0
	.data
.Ldata:
	.word	sym
	.word	sym+4
	.word	.Ldata
	.word	.Lhere-.Ldata
	.half	0x1234
	.byte	1, 2, 3
	.align	4
.Lhere:
	.word	0
	.section .rodata
	.word	sym, 7
	.asciz	"hi"
	.align	4
	.word	.Ldata+8
