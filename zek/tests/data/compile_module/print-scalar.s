	.text
	.file	"module.c"
	.globl	_zek_expr
	.p2align	2
	.type	_zek_expr,@function
_zek_expr:
.Lfunc_begin0:
	.file	1 "/src/module.c"
	.loc	1 17 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 20 30 prologue_end
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i0
	.loc	1 20 38 is_stmt 0
	add %i0, 1, %i0
	.loc	1 20 13
	st %i0, [%fp+-12]
	.loc	1 22 19 is_stmt 1
	ld [%fp+-8], %i0
	add %fp, -12, %i1
	.loc	1 22 1 is_stmt 0
	or %i1, 3, %i2
	ldub [%i2], %i2
	stb %i2, [%i0+3]
	or %i1, 2, %i2
	ldub [%i2], %i2
	stb %i2, [%i0+2]
	or %i1, 1, %i1
	ldub [%i1], %i1
	stb %i1, [%i0+1]
	ldub [%fp+-12], %i1
	stb %i1, [%i0]
.Ltmp1:
	.loc	1 31 1 is_stmt 1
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
	.byte	3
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
	.byte	4
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	5
	.byte	52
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
	.byte	6
	.byte	15
	.byte	0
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
	.byte	9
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
	.byte	10
	.byte	15
	.byte	0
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
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string3
	.byte	1
	.byte	17


	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string4
	.byte	1
	.byte	17
	.word	122
	.byte	3
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string8
	.byte	1
	.byte	17
	.word	155
	.byte	4
	.word	.Ltmp0
	.word	.Ltmp1-.Ltmp0
	.byte	5
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string9
	.byte	1
	.byte	20
	.word	156
	.byte	5
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string11
	.byte	1
	.byte	21
	.word	163
	.byte	0
	.byte	0
	.byte	6
	.word	127
	.byte	7
	.word	.Linfo_string7
	.byte	1
	.byte	1
	.byte	14
	.byte	8
	.word	.Linfo_string5
	.word	148
	.byte	1
	.byte	15
	.byte	0
	.byte	0
	.byte	9
	.word	.Linfo_string6
	.byte	6
	.byte	1
	.byte	10
	.byte	9
	.word	.Linfo_string10
	.byte	5
	.byte	4
	.byte	6
	.word	156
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
	.asciz	"_zek_expr"
.Linfo_string4:
	.asciz	"__regs"
.Linfo_string5:
	.asciz	"_dummy"
.Linfo_string6:
	.asciz	"char"
.Linfo_string7:
	.asciz	"__zek_regs"
.Linfo_string8:
	.asciz	"__zek_out_param"
.Linfo_string9:
	.asciz	"__zek_expr_val"
.Linfo_string10:
	.asciz	"int"
.Linfo_string11:
	.asciz	"__zek_expr_ptr_type"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
