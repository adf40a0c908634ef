# Name lookup sections written byte by byte beside one small unit at
# offset 0 of .debug_info (16 bytes): .debug_pubnames with a sound set, a
# set naming offset 0x20 (no unit starts there) and a version-4 set;
# .debug_gnu_pubnames with kind bytes; and a .zek_index (little-endian
# whatever the file's byte order) whose version is ZEKV (as --defsym),
# with 2 units, 1 type unit, 1 address range and 4 symbol slots: a global
# function, an empty slot, a name with two units (the second a type
# unit) and a name offset past the section.  ZEKV=0 leaves the index 23
# bytes long.
	.macro	le4 v
	.byte	(\v) & 0xff, ((\v) >> 8) & 0xff, ((\v) >> 16) & 0xff, ((\v) >> 24) & 0xff
	.endm

	.section .debug_abbrev
	.byte	1, 0x11, 0, 0x03, 0x08, 0, 0, 0

	.section .debug_info
	.4byte	12
	.2byte	2
	.4byte	0
	.byte	4
	.uleb128 1
	.asciz	"n.c"

	.section .debug_pubnames
	.4byte	35
	.2byte	2
	.4byte	0, 16
	.4byte	0x0b
	.asciz	"main"
	.4byte	0x1a
	.asciz	"counter"
	.4byte	0
	.4byte	20
	.2byte	2
	.4byte	0x20, 16
	.4byte	0x0b
	.asciz	"x"
	.4byte	0
	.4byte	14
	.2byte	4
	.4byte	0, 16
	.4byte	0

	.section .debug_gnu_pubnames
	.4byte	44
	.2byte	2
	.4byte	0, 16
	.4byte	0x0b
	.byte	0x30			! global function
	.asciz	"main"
	.4byte	0x1a
	.byte	0xa0			! static variable
	.asciz	"counter"
	.4byte	0x20
	.byte	0x90			! static type
	.asciz	"T"
	.4byte	0

	.section .zek_index
	.if ZEKV == 0
	le4	7
	.byte	0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
	.else
	le4	ZEKV
	le4	24			! units
	le4	56			! type units
	le4	80			! addresses
	le4	100			! symbols
	le4	132			! constant pool
	le4	0			! unit 0: offset 0, length 0x10
	le4	0
	le4	0x10
	le4	0
	le4	0x10			! unit 1: offset 0x10, length 0x20
	le4	0
	le4	0x20
	le4	0
	le4	0			! type unit: offset 0, type 0x1d
	le4	0
	le4	0x1d
	le4	0
	le4	0x89abcdef		! signature 0x0123456789abcdef
	le4	0x01234567
	le4	0x1000			! 0x1000-0x1040 in unit 1
	le4	0
	le4	0x1040
	le4	0
	le4	1
	le4	0			! slot 0: "main", vector at 16
	le4	16
	le4	0			! slot 1: empty
	le4	0
	le4	5			! slot 2: "counter", vector at 24
	le4	24
	le4	0x1000			! slot 3: bad name, vector at 36
	le4	36
	.asciz	"main"			! constant pool
	.asciz	"counter"
	.byte	0, 0, 0
	le4	1
	le4	0x30000000		! unit 0, global function
	le4	2
	le4	0xa0000001		! unit 1, static variable
	le4	0x10000002		! type unit 0, global type
	le4	0
	le4	0			! the last vector may not end the section
	.endif
