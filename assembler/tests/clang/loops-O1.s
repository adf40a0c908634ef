	.text
	.file	"loops.c"
	.file	1 "loops.c"
	.globl	sum_squares
	.p2align	2
	.type	sum_squares,@function
sum_squares:
.Lfunc_begin0:
	.loc	1 4 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 6 3 prologue_end
	cmp %i1, 1
.Ltmp1:
	bl	.LBB0_1
	nop
.Ltmp2:
	.loc	1 0 3 is_stmt 0
	mov	%i0, %i2
.Ltmp3:
	mov	%g0, %i0
.Ltmp4:
.LBB0_4:
	.loc	1 7 17 is_stmt 1
	ld [%i2], %i3
.Ltmp5:
	.loc	1 2 37
	smul %i3, %i3, %i3
.Ltmp6:
	.loc	1 7 7
	add %i3, %i0, %i0
.Ltmp7:
	.loc	1 6 21
	add %i1, -1, %i1
.Ltmp8:
	.loc	1 6 3 is_stmt 0
	cmp %i1, 0
	bne	.LBB0_4
	add %i2, 4, %i2
.Ltmp9:
	.loc	1 8 3 is_stmt 1
	ret
	restore
.Ltmp10:
.LBB0_1:
	ret
	restore %g0, %g0, %o0
.Ltmp11:
.Lfunc_end0:
	.size	sum_squares, .Lfunc_end0-sum_squares
	.cfi_endproc

	.globl	fill
	.p2align	2
	.type	fill,@function
fill:
.Lfunc_begin1:
	.loc	1 13 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	sethi %hi(table), %i2
	mov	%g0, %i1
	add %i2, %lo(table), %i2
	mov	%i1, %i3
.Ltmp12:
.LBB1_1:
	mov	%i0, %i4
	mov	%i1, %i5
.Ltmp13:
.LBB1_2:
	.loc	1 16 19 prologue_end
	st %i4, [%i2+%i5]
.Ltmp14:
	.loc	1 15 23
	add %i5, 4, %i5
.Ltmp15:
	.loc	1 15 5 is_stmt 0
	cmp %i5, 16
	bne	.LBB1_2
	add %i4, %i3, %i4
.Ltmp16:
	.loc	1 14 27 is_stmt 1
	add %i3, 1, %i3
.Ltmp17:
	.loc	1 14 3 is_stmt 0
	cmp %i3, 3
	bne	.LBB1_1
	add %i2, 16, %i2
.Ltmp18:
	.loc	1 17 1 is_stmt 1
	ret
	restore
.Ltmp19:
.Lfunc_end1:
	.size	fill, .Lfunc_end1-fill
	.cfi_endproc

	.type	table,@object
	.section	.bss,#alloc,#write
	.globl	table
	.p2align	2
table:
	.skip	48
	.size	table, 48

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	1
	.byte	106
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	1
	.byte	105
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	0
	.word	0
.Ldebug_loc4:
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp14-.Lfunc_begin0
	.half	6
	.byte	141
	.byte	0
	.byte	17
	.byte	4
	.byte	27
	.byte	159
	.word	.Ltmp14-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	9
	.byte	141
	.byte	0
	.byte	17
	.byte	4
	.byte	27
	.byte	17
	.byte	1
	.byte	34
	.byte	159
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
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	4
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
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
	.byte	7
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
	.byte	8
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
	.byte	9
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
	.byte	10
	.byte	5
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
	.byte	11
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
	.byte	12
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	13
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	14
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	15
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
	.byte	16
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
	.byte	17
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
	.byte	18
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	19
	.byte	38
	.byte	0
	.byte	73
	.byte	19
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
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	11
	.byte	5
	.byte	3
	.word	table
	.byte	3
	.word	73
	.byte	4
	.word	80
	.byte	3
	.byte	4
	.word	80
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	6
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	7
	.word	.Linfo_string6
	.byte	1
	.byte	2

	.word	73
	.byte	1
	.byte	8
	.word	.Linfo_string7
	.byte	1
	.byte	2
	.word	73
	.byte	0
	.byte	9
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string8
	.byte	1
	.byte	4

	.word	73

	.byte	10
	.word	.Ldebug_loc0
	.word	.Linfo_string10
	.byte	1
	.byte	4
	.word	306
	.byte	10
	.word	.Ldebug_loc1
	.word	.Linfo_string11
	.byte	1
	.byte	4
	.word	73
	.byte	11
	.word	.Ldebug_loc3
	.word	.Linfo_string13
	.byte	1
	.byte	5
	.word	73
	.byte	12
	.word	.Ltmp0
	.word	.Ltmp9-.Ltmp0
	.byte	11
	.word	.Ldebug_loc2
	.word	.Linfo_string12
	.byte	1
	.byte	6
	.word	73
	.byte	13
	.word	87
	.word	.Ltmp5
	.word	.Ltmp6-.Ltmp5
	.byte	1
	.byte	7
	.byte	10
	.byte	14
	.byte	1
	.byte	107
	.word	99
	.byte	0
	.byte	0
	.byte	0
	.byte	15
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string9
	.byte	1
	.byte	13


	.byte	16
	.byte	1
	.byte	104
	.word	.Linfo_string14
	.byte	1
	.byte	13
	.word	73
	.byte	12
	.word	.Ltmp13
	.word	.Ltmp18-.Ltmp13
	.byte	17
	.byte	1
	.byte	107
	.word	.Linfo_string12
	.byte	1
	.byte	14
	.word	73
	.byte	12
	.word	.Ltmp13
	.word	.Ltmp16-.Ltmp13
	.byte	11
	.word	.Ldebug_loc4
	.word	.Linfo_string15
	.byte	1
	.byte	15
	.word	73
	.byte	0
	.byte	0
	.byte	0
	.byte	18
	.word	311
	.byte	19
	.word	73
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"loops.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"table"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"square"
.Linfo_string7:
	.asciz	"x"
.Linfo_string8:
	.asciz	"sum_squares"
.Linfo_string9:
	.asciz	"fill"
.Linfo_string10:
	.asciz	"a"
.Linfo_string11:
	.asciz	"n"
.Linfo_string12:
	.asciz	"i"
.Linfo_string13:
	.asciz	"s"
.Linfo_string14:
	.asciz	"v"
.Linfo_string15:
	.asciz	"j"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
