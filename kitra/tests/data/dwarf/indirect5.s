# A version 4 unit whose attributes name DWARF 5 forms through
# DW_FORM_indirect: DW_FORM_strx1, DW_FORM_implicit_const and DW_FORM_data16.
# The display reads such a value as no bytes, after the form that names it,
# so each one's next attribute takes the byte that follows the form.
# Written by hand.
	.section .debug_abbrev
	.byte	1, 0x11, 1		! compile unit, with children
	.byte	0x03, 0x08		! name, string
	.byte	0x25, 0x16		! producer, indirect
	.byte	0x13, 0x0b		! language, data1
	.byte	0, 0
	.byte	2, 0x34, 0		! variable, no children
	.byte	0x03, 0x16		! name, indirect
	.byte	0x3b, 0x0b		! decl_line, data1
	.byte	0, 0
	.byte	3, 0x24, 0		! base type, no children
	.byte	0x0b, 0x16		! byte_size, indirect
	.byte	0x3e, 0x0b		! encoding, data1
	.byte	0, 0
	.byte	0

	.section .debug_info
	.4byte	.Linfo_end - .Linfo_start
.Linfo_start:
	.2byte	4			! version
	.4byte	0			! abbreviations at 0
	.byte	4			! address size
	.uleb128 1
	.asciz	"ind.c"
	.uleb128 0x25			! producer: DW_FORM_strx1
	.byte	0x0c			! language: ANSI C99
	.uleb128 2
	.uleb128 0x21			! name: DW_FORM_implicit_const
	.byte	7			! decl_line
	.uleb128 3
	.uleb128 0x1e			! byte_size: DW_FORM_data16
	.byte	5			! encoding: signed
	.byte	0
.Linfo_end:
