	.text
	.file	"module.c"
	.file	1 "/src/module.c"
	.globl	_zek_expr
	.p2align	2
	.type	_zek_expr,@function
_zek_expr:
.Lfunc_begin0:
	.loc	1 37 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 42 21 prologue_end
	ld [%fp+-4], %i1
	.loc	1 42 29 is_stmt 0
	ld [%i1+4], %i0
	.loc	1 42 63
	ld [%i1], %i1
	.loc	1 42 36
	ld [%i1+-4], %i1
	.loc	1 42 13
	add %i0, %i1, %i0
	.loc	1 42 34
	add %i0, 5, %i1
	.loc	1 42 9
	sethi %hi(counter), %i0
	st %i1, [%i0+%lo(counter)]
.Ltmp1:
	.loc	1 45 1 is_stmt 1
	ret
	restore
.Ltmp2:
.Lfunc_end0:
	.size	_zek_expr, .Lfunc_end0-_zek_expr
	.cfi_endproc

	.section	.debug_abbrev
	.byte	1
	.byte	17
	.byte	1
	.byte	37
	.byte	14
	.byte	19
	.byte	5
	.byte	3
	.byte	14
	.byte	16
	.byte	23
	.byte	27
	.byte	14
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	2
	.byte	36
	.byte	0
	.byte	3
	.byte	14
	.byte	62
	.byte	11
	.byte	11
	.byte	11
	.byte	0
	.byte	0
	.byte	3
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	4
	.byte	22
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	5
	.byte	46
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	39
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	6
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	7
	.byte	19
	.byte	1
	.byte	3
	.byte	14
	.byte	11
	.byte	11
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	8
	.byte	13
	.byte	0
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	0
	.section	.debug_info
.Lcu_begin0:
	.word	.Ldebug_info_end0-.Ldebug_info_start0
.Ldebug_info_start0:
	.half	4
	.word	.debug_abbrev
	.byte	4
	.byte	1
	.word	.Linfo_string0
	.half	12
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.byte	5
	.byte	4
	.byte	3
	.word	50
	.byte	4
	.word	38
	.word	.Linfo_string4
	.byte	1
	.byte	7
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string5
	.byte	1
	.byte	37


	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string6
	.byte	1
	.byte	37
	.word	93
	.byte	0
	.byte	3
	.word	98
	.byte	7
	.word	.Linfo_string11
	.byte	8
	.byte	1
	.byte	33
	.byte	8
	.word	.Linfo_string7
	.word	131
	.byte	1
	.byte	34
	.byte	0
	.byte	8
	.word	.Linfo_string10
	.word	142
	.byte	1
	.byte	35
	.byte	4
	.byte	0
	.byte	4
	.word	142
	.word	.Linfo_string9
	.byte	1
	.byte	6
	.byte	2
	.word	.Linfo_string8
	.byte	7
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"module.c"
.Linfo_string2:
	.asciz	"/src"
.Linfo_string3:
	.asciz	"int"
.Linfo_string4:
	.asciz	"__zek_int_SI"
.Linfo_string5:
	.asciz	"_zek_expr"
.Linfo_string6:
	.asciz	"__regs"
.Linfo_string7:
	.asciz	"__fp"
.Linfo_string8:
	.asciz	"unsigned int"
.Linfo_string9:
	.asciz	"__zek_uintptr"
.Linfo_string10:
	.asciz	"__g1"
.Linfo_string11:
	.asciz	"__zek_regs"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
