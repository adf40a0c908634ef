! Input for the object dumper's disassembly tests: a run of 8 zero bytes
! inside a function, a zero word between instructions, zero words in and
! after a delay slot, an object in the code section, and 2 zero bytes at
! the end of the last function.
! Assembled with:
!   llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj vexil-blocks.s -o vexil-blocks.o
	.text
	.globl	f
	.type	f,@function
f:
.Ltop:
	retl
	nop
	.word	0, 0
	inc	%o0
	.word	0
	mov	5, %o1
	b	.Ltop
	.word	0, 0
	.size	f, .-f

	.type	table,@object
table:
	.ascii	"abc"
	.byte	0, 1, 2, 0, 0
	.size	table, 8

	.globl	g
	.type	g,@function
g:
	retl
	nop
	.byte	0, 0
	.size	g, .-g
