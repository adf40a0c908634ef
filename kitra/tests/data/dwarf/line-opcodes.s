! A hand-written line program using the standard and extended opcodes that
! compilers seldom emit: fixed-size advance, ISA, epilogue mark, a file
! defined inside the program and selected, and the constant advance.
! Offsets (decimal) are noted for the expected dumps.
	.section .debug_line
	.4byte	.Lend - .Lstart		! 0: unit length (70)
.Lstart:
	.2byte	2			! 4: version
	.4byte	.Lprogram - .Lheader	! 6: header length (31)
.Lheader:
	.byte	4			! 10: minimum instruction length
	.byte	1			! 11: default is_stmt
	.byte	0xfb			! 12: line base -5
	.byte	14			! 13: line range
	.byte	13			! 14: opcode base
	.byte	0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1	! 15: standard opcode lengths
	.asciz	"/src"			! 27: directory 1
	.byte	0
	.asciz	"a.c"			! 33: file 1
	.byte	1, 0, 0
	.byte	0
.Lprogram:
	.byte	0, 5, 2			! 41: set address 0x1000
	.4byte	0x1000
	.byte	1			! 48: copy
	.byte	9			! 49: fixed advance pc 0x10
	.2byte	0x10
	.byte	12, 3			! 52: set isa 3
	.byte	11			! 54: epilogue begin
	.byte	0, 8, 3			! 55: define file b.c, dir 1, time 2, size 3
	.asciz	"b.c"
	.byte	1, 2, 3
	.byte	4, 2			! 65: set file 2
	.byte	8			! 67: const add pc (17 x 4)
	.byte	20			! 68: special opcode 7: line + 2
	.byte	2, 1			! 69: advance pc 1 x 4
	.byte	0, 1, 1			! 71: end of sequence
.Lend:
