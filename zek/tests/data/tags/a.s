	.text
	.file	"a.c"
	.file	1 "a.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 10 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp0:
	.loc	1 10 33 prologue_end
	sethi %hi(a_point), %i0
	ld [%i0+%lo(a_point)], %i0
	.loc	1 10 44 is_stmt 0
	sethi %hi(a_cell), %i1
	ld [%i1+%lo(a_cell)], %i1
	.loc	1 10 35
	add %i0, %i1, %i0
	.loc	1 10 48
	sethi %hi(a_mode), %i1
	ld [%i1+%lo(a_mode)], %i1
	.loc	1 10 57
	call b_sum
	add %i0, %i1, %i0
	.loc	1 10 18
	ret
	restore %i0, %o0, %o0
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.type	a_point,@object
	.data
	.globl	a_point
	.p2align	2
a_point:
	.word	1
	.word	2
	.size	a_point, 8

	.type	a_cell,@object
	.globl	a_cell
	.p2align	2
a_cell:
	.word	3
	.size	a_cell, 4

	.type	a_mode,@object
	.globl	a_mode
	.p2align	2
a_mode:
	.word	1
	.size	a_mode, 4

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
	.byte	6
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
	.byte	7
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
	.byte	8
	.byte	40
	.byte	0
	.byte	3
	.byte	14
	.byte	28
	.byte	15
	.byte	0
	.byte	0
	.byte	9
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
	.byte	6
	.byte	5
	.byte	3
	.word	a_point
	.byte	3
	.word	.Linfo_string7
	.byte	8
	.byte	1
	.byte	3
	.byte	4
	.word	.Linfo_string4
	.word	88
	.byte	1
	.byte	3
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	88
	.byte	1
	.byte	3
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string8
	.word	112

	.byte	1
	.byte	7
	.byte	5
	.byte	3
	.word	a_cell
	.byte	6
	.word	.Linfo_string12
	.byte	4
	.byte	1
	.byte	4
	.byte	4
	.word	.Linfo_string9
	.word	88
	.byte	1
	.byte	4
	.byte	0
	.byte	4
	.word	.Linfo_string10
	.word	145
	.byte	1
	.byte	4
	.byte	0
	.byte	0
	.byte	5
	.word	.Linfo_string11
	.byte	6
	.byte	1
	.byte	2
	.word	.Linfo_string13
	.word	169

	.byte	1
	.byte	8
	.byte	5
	.byte	3
	.word	a_mode
	.byte	7
	.word	188
	.word	.Linfo_string16
	.byte	4
	.byte	1
	.byte	5
	.byte	8
	.word	.Linfo_string15
	.byte	1
	.byte	0
	.byte	5
	.word	.Linfo_string14
	.byte	7
	.byte	4
	.byte	9
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string17
	.byte	1
	.byte	10

	.word	88

	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"a.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"a_point"
.Linfo_string4:
	.asciz	"x"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"y"
.Linfo_string7:
	.asciz	"point"
.Linfo_string8:
	.asciz	"a_cell"
.Linfo_string9:
	.asciz	"i"
.Linfo_string10:
	.asciz	"c"
.Linfo_string11:
	.asciz	"char"
.Linfo_string12:
	.asciz	"cell"
.Linfo_string13:
	.asciz	"a_mode"
.Linfo_string14:
	.asciz	"unsigned int"
.Linfo_string15:
	.asciz	"MODE_A_ONLY"
.Linfo_string16:
	.asciz	"mode"
.Linfo_string17:
	.asciz	"main"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
