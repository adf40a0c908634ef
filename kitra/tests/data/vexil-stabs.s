! Input for the object dumper's raw stabs dump: a header entry, a named
! type, a type without a name and a string offset beyond the strings.
! Assembled with:
!   llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj vexil-stabs.s -o vexil-stabs.o
	.section	.stab,"",@progbits
	.word	1
	.byte	0, 0
	.half	2
	.word	10

	.word	1
	.byte	0x64, 0
	.half	0
	.word	0

	.word	5
	.byte	0x99, 0
	.half	7
	.word	16

	.word	99
	.byte	0x24, 0
	.half	0
	.word	0

	.section	.stabstr,"",@progbits
	.asciz	""
	.asciz	"a.c"
	.asciz	"main"
