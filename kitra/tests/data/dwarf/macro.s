# A .debug_macro section written byte by byte, with the .debug_str and
# .debug_line it refers to.  Unit 1 (offset 0) has a line offset and an
# operand table for vendor opcodes 0xe0 (udata, string) and 0xe1 (none),
# and one record of every standard opcode; unit 2 (offset 0x57) has
# neither, so its start_file record cannot be named.
# .debug_str: 0 "TWO 2", 6 "ONE".  .debug_line: directory 1 "inc",
# file 1 m.c (no directory), file 2 m.h (directory 1).
	.section .debug_str
	.asciz	"TWO 2"
	.asciz	"ONE"

	.section .debug_line
	.4byte	.Lline_end - .Lline_start
.Lline_start:
	.2byte	2
	.4byte	.Lline_end - .Lheader_start
.Lheader_start:
	.byte	4, 1, 0xfb, 14, 13
	.byte	0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1
	.asciz	"inc"
	.byte	0
	.asciz	"m.c"
	.byte	0, 0, 0
	.asciz	"m.h"
	.byte	1, 0, 0
	.byte	0
.Lline_end:

	.section .debug_macro
	.2byte	4
	.byte	6			! line offset, operand table
	.4byte	0
	.byte	2
	.byte	0xe0
	.uleb128 2
	.byte	0x0f, 0x08		! udata, string
	.byte	0xe1
	.uleb128 0
	.byte	3
	.uleb128 0, 1			! start_file m.c
	.byte	3
	.uleb128 2, 2			! start_file inc/m.h
	.byte	1
	.uleb128 1
	.asciz	"ONE 1"
	.byte	4
	.byte	5
	.uleb128 3
	.4byte	0			! "TWO 2"
	.byte	6
	.uleb128 4
	.4byte	6			! "ONE"
	.byte	6
	.uleb128 5
	.4byte	0x100			! past .debug_str
	.byte	2
	.uleb128 6
	.asciz	"TWO"
	.byte	7
	.4byte	0x40
	.byte	8
	.uleb128 7
	.4byte	0x10
	.byte	9
	.uleb128 8
	.4byte	0x14
	.byte	10
	.4byte	0x20
	.byte	0xe0
	.uleb128 300
	.asciz	"hi"
	.byte	0xe1
	.byte	3
	.uleb128 9, 3			! file 3: not in the line table
	.byte	4
	.byte	0
	! unit 2
	.2byte	4
	.byte	0
	.byte	3
	.uleb128 0, 1
	.byte	1
	.uleb128 9
	.asciz	"THREE 3"
	.byte	4
	.byte	0
