	.text
	.file	"t.c"
	.globl	report
	.p2align	2
	.type	report,@function
report:
.Lfunc_begin0:
	.file	1 "/src/t.c"
	.loc	1 15 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 15 53 prologue_end
	sethi %hi(sink), %i1
	st %i0, [%i1+%lo(sink)]
	.loc	1 15 58 is_stmt 0
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	report, .Lfunc_end0-report
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 23 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 0 0 is_stmt 0
	sethi %hi(list), %i0
	ld [%i0+%lo(list)], %i2
.Ltmp3:
	.loc	1 25 3 prologue_end is_stmt 1
	cmp %i2, 0
	be	.LBB1_2
	mov	%g0, %i0
.Ltmp4:
.LBB1_1:
	.loc	1 18 14
	ld [%i2], %i1
	.loc	1 18 17 is_stmt 0
	smul %i1, 3, %i1
.Ltmp5:
	.loc	1 19 3 is_stmt 1
	call report
	mov	%i1, %o0
.Ltmp6:
	.loc	1 0 0 is_stmt 0
	ld [%i2+12], %i2
.Ltmp7:
	.loc	1 20 12 is_stmt 1
	add %i0, %i1, %i0
.Ltmp8:
	.loc	1 25 3
	cmp %i2, 0
.Ltmp9:
	bne	.LBB1_1
	add %i0, 1, %i0
.Ltmp10:
.LBB1_2:
	.loc	1 27 3
	ret
	restore
.Ltmp11:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Ltmp2-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp9-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	1
	.byte	106
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp9-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp7-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp5-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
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
	.ascii	"\227B"
	.byte	25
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
	.byte	46
	.byte	1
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
	.byte	32
	.byte	11
	.byte	0
	.byte	0
	.byte	5
	.byte	5
	.byte	0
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
	.byte	52
	.byte	0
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
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	9
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	10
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
	.byte	11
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
	.byte	12
	.byte	46
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.ascii	"\227B"
	.byte	25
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
	.byte	13
	.byte	52
	.byte	0
	.byte	2
	.byte	23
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
	.byte	14
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	15
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	85
	.byte	23
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	16
	.byte	5
	.byte	0
	.byte	2
	.byte	23
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	17
	.byte	52
	.byte	0
	.byte	2
	.byte	23
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	18
	.ascii	"\211\202\001"
	.byte	0
	.byte	49
	.byte	19
	.byte	17
	.byte	1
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
	.word	.Lfunc_end1-.Lfunc_begin0
	.byte	2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string15
	.byte	1
	.byte	15


	.byte	3
	.byte	1
	.byte	104
	.word	.Linfo_string14
	.byte	1
	.byte	15
	.word	104
	.byte	0
	.byte	4
	.word	.Linfo_string3
	.byte	1
	.byte	17

	.word	104
	.byte	1
	.byte	5
	.word	.Linfo_string5
	.byte	1
	.byte	17
	.word	111
	.byte	6
	.word	.Linfo_string14
	.byte	1
	.byte	18
	.word	104
	.byte	0
	.byte	7
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	8
	.word	116
	.byte	9
	.word	121
	.byte	10
	.word	.Linfo_string13
	.byte	16
	.byte	1
	.byte	7
	.byte	11
	.word	.Linfo_string6
	.word	104
	.byte	1
	.byte	8
	.byte	0
	.byte	11
	.word	.Linfo_string7
	.word	166
	.byte	1
	.byte	9
	.byte	4
	.byte	11
	.word	.Linfo_string12
	.word	206
	.byte	1
	.byte	10
	.byte	12
	.byte	0
	.byte	10
	.word	.Linfo_string11
	.byte	8
	.byte	1
	.byte	3
	.byte	11
	.word	.Linfo_string8
	.word	199
	.byte	1
	.byte	4
	.byte	0
	.byte	11
	.word	.Linfo_string10
	.word	199
	.byte	1
	.byte	5
	.byte	4
	.byte	0
	.byte	7
	.word	.Linfo_string9
	.byte	4
	.byte	4
	.byte	8
	.word	121
	.byte	12
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string16
	.byte	1
	.byte	23

	.word	104

	.byte	13
	.word	.Ldebug_loc0
	.word	.Linfo_string17
	.byte	1
	.byte	24
	.word	104
	.byte	14
	.word	.Ltmp2
	.word	.Ltmp10-.Ltmp2
	.byte	13
	.word	.Ldebug_loc1
	.word	.Linfo_string5
	.byte	1
	.byte	25
	.word	111
	.byte	15
	.word	69
	.word	.Ldebug_ranges0
	.byte	1
	.byte	26
	.byte	14
	.byte	16
	.word	.Ldebug_loc2
	.word	81
	.byte	17
	.word	.Ldebug_loc3
	.word	92
	.byte	0
	.byte	0
	.byte	18
	.word	38
	.word	.Ltmp6
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"t.c"
.Linfo_string2:
	.asciz	"/src"
.Linfo_string3:
	.asciz	"weigh"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"s"
.Linfo_string6:
	.asciz	"id"
.Linfo_string7:
	.asciz	"cal"
.Linfo_string8:
	.asciz	"gain"
.Linfo_string9:
	.asciz	"float"
.Linfo_string10:
	.asciz	"offset"
.Linfo_string11:
	.asciz	"calib"
.Linfo_string12:
	.asciz	"next"
.Linfo_string13:
	.asciz	"sensor"
.Linfo_string14:
	.asciz	"v"
.Linfo_string15:
	.asciz	"report"
.Linfo_string16:
	.asciz	"main"
.Linfo_string17:
	.asciz	"total"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
