	.text
	.file	"b.c"
	.file	1 "b.c"
	.globl	b_sum
	.p2align	2
	.type	b_sum,@function
b_sum:
.Lfunc_begin0:
	.loc	1 8 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 8 39 prologue_end
	sethi %hi(b_point), %i0
	add %i0, %lo(b_point), %i0
	ld [%i0+8], %i0
	.loc	1 8 55 is_stmt 0
	sethi %hi(b_cell), %i1
	ld [%i1+%lo(b_cell)], %i1
	.loc	1 8 41
	add %i0, %i1, %i0
	.loc	1 8 59
	sethi %hi(b_mode), %i1
	ld [%i1+%lo(b_mode)], %i1
	.loc	1 8 19
	ret
	restore %i0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	b_sum, .Lfunc_end0-b_sum
	.cfi_endproc

	.type	b_point,@object
	.data
	.globl	b_point
	.p2align	2
b_point:
	.asciz	"b\000\000\000\000\000\000"
	.word	4
	.size	b_point, 12

	.type	b_cell,@object
	.globl	b_cell
	.p2align	2
b_cell:
	.word	5
	.size	b_cell, 4

	.type	b_mode,@object
	.globl	b_mode
	.p2align	2
b_mode:
	.word	7
	.size	b_mode, 4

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
	.byte	52
	.byte	0
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	2
	.byte	24
	.byte	0
	.byte	0
	.byte	3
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
	.byte	4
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
	.byte	5
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	6
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	7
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
	.byte	8
	.byte	36
	.byte	0
	.byte	3
	.byte	14
	.byte	11
	.byte	11
	.byte	62
	.byte	11
	.byte	0
	.byte	0
	.byte	9
	.byte	23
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
	.byte	10
	.byte	4
	.byte	1
	.byte	73
	.byte	19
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
	.byte	11
	.byte	40
	.byte	0
	.byte	3
	.byte	14
	.byte	28
	.byte	15
	.byte	0
	.byte	0
	.byte	12
	.byte	46
	.byte	0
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
	.byte	73
	.byte	19
	.byte	63
	.byte	25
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
	.word	55

	.byte	1
	.byte	5
	.byte	5
	.byte	3
	.word	b_point
	.byte	3
	.word	.Linfo_string9
	.byte	12
	.byte	1
	.byte	2
	.byte	4
	.word	.Linfo_string4
	.word	88
	.byte	1
	.byte	2
	.byte	0
	.byte	4
	.word	.Linfo_string7
	.word	114
	.byte	1
	.byte	2
	.byte	8
	.byte	0
	.byte	5
	.word	100
	.byte	6
	.word	107
	.byte	8
	.byte	0
	.byte	7
	.word	.Linfo_string5
	.byte	6
	.byte	1
	.byte	8
	.word	.Linfo_string6
	.byte	8
	.byte	7
	.byte	7
	.word	.Linfo_string8
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string10
	.word	138

	.byte	1
	.byte	6
	.byte	5
	.byte	3
	.word	b_cell
	.byte	9
	.word	.Linfo_string14
	.byte	4
	.byte	1
	.byte	3
	.byte	4
	.word	.Linfo_string11
	.word	114
	.byte	1
	.byte	3
	.byte	0
	.byte	4
	.word	.Linfo_string12
	.word	171
	.byte	1
	.byte	3
	.byte	0
	.byte	0
	.byte	5
	.word	183
	.byte	6
	.word	107
	.byte	2
	.byte	0
	.byte	7
	.word	.Linfo_string13
	.byte	5
	.byte	2
	.byte	2
	.word	.Linfo_string15
	.word	207

	.byte	1
	.byte	7
	.byte	5
	.byte	3
	.word	b_mode
	.byte	10
	.word	226
	.word	.Linfo_string18
	.byte	4
	.byte	1
	.byte	4
	.byte	11
	.word	.Linfo_string17
	.byte	7
	.byte	0
	.byte	7
	.word	.Linfo_string16
	.byte	7
	.byte	4
	.byte	7
	.word	.Linfo_string19
	.byte	5
	.byte	4
	.byte	12
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string20
	.byte	1
	.byte	8

	.word	233

	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"b.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"b_point"
.Linfo_string4:
	.asciz	"name"
.Linfo_string5:
	.asciz	"char"
.Linfo_string6:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string7:
	.asciz	"z"
.Linfo_string8:
	.asciz	"long"
.Linfo_string9:
	.asciz	"point"
.Linfo_string10:
	.asciz	"b_cell"
.Linfo_string11:
	.asciz	"l"
.Linfo_string12:
	.asciz	"s"
.Linfo_string13:
	.asciz	"short"
.Linfo_string14:
	.asciz	"cell"
.Linfo_string15:
	.asciz	"b_mode"
.Linfo_string16:
	.asciz	"unsigned int"
.Linfo_string17:
	.asciz	"MODE_B_ONLY"
.Linfo_string18:
	.asciz	"mode"
.Linfo_string19:
	.asciz	"int"
.Linfo_string20:
	.asciz	"b_sum"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
