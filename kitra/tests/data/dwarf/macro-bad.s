# One damaged .debug_macro unit per value of BAD (as --defsym BAD=N):
# 1 version 5; 2 an operand table naming DW_FORM_addr; 3 vendor opcode
# 0xe0 in a unit without an operand table; 4 a unit without its closing 0;
# 5 an indirect define in a file without .debug_str.
	.section .debug_macro
	.if BAD == 1
	.2byte	5
	.byte	0, 0
	.endif
	.if BAD == 2
	.2byte	4
	.byte	4			! operand table only
	.byte	1
	.byte	0xe0
	.uleb128 1
	.byte	0x01			! DW_FORM_addr
	.byte	0
	.endif
	.if BAD == 3
	.2byte	4
	.byte	0
	.byte	1
	.uleb128 1
	.asciz	"A 1"
	.byte	0xe0
	.uleb128 1
	.byte	0
	.endif
	.if BAD == 4
	.2byte	4
	.byte	0
	.byte	1
	.uleb128 1
	.asciz	"A 1"
	.endif
	.if BAD == 5
	.2byte	4
	.byte	0
	.byte	5
	.uleb128 1
	.4byte	0
	.byte	0
	.endif
