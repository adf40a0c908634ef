# Which symbol a relocation names: a named label of a link-once section
# stays (the linker may keep another copy of that section), a .L label of
# it becomes the section plus offset; under -KPIC the GOT and PLT forms
# keep even a local label.
	.section .gnu.linkonce.t.f,"ax"
f:	nop
.Lx:	nop
	.section .rodata
.LC0:	.asciz "x"
	.text
	call f
	nop
	call .Lx
	nop
	.word f, .Lx
	sethi %hi(.LC0), %o0
	or %o0, %lo(.LC0), %o0
