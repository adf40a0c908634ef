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
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 5 7 prologue_end
	st %g0, [%fp+-12]
.Ltmp1:
	.loc	1 6 8
	ba .LBB0_1
	st %g0, [%fp+-16]
.LBB0_1:
.Ltmp2:
	.loc	1 6 19 is_stmt 0
	ld [%fp+-16], %i0
	.loc	1 6 23
	ld [%fp+-8], %i1
.Ltmp3:
	.loc	1 6 3
	cmp %i0, %i1
	bge	.LBB0_4
	nop
	ba .LBB0_2
	nop
.LBB0_2:
.Ltmp4:
	.loc	1 7 17 is_stmt 1
	ld [%fp+-4], %i0
	.loc	1 7 19 is_stmt 0
	ld [%fp+-16], %i1
	.loc	1 7 17
	sll %i1, 2, %i1
	.loc	1 7 10
	call square
	ld [%i0+%i1], %o0
	.loc	1 7 7
	ld [%fp+-12], %i0
	add %i0, %o0, %i0
	.loc	1 7 5
	ba .LBB0_3
	st %i0, [%fp+-12]
.LBB0_3:
	.loc	1 6 27 is_stmt 1
	ld [%fp+-16], %i0
	add %i0, 1, %i0
	.loc	1 6 3 is_stmt 0
	ba .LBB0_1
	st %i0, [%fp+-16]
.Ltmp5:
.LBB0_4:
	.loc	1 8 10 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 8 3 is_stmt 0
	ret
	restore
.Ltmp6:
.Lfunc_end0:
	.size	sum_squares, .Lfunc_end0-sum_squares
	.cfi_endproc

	.p2align	2
	.type	square,@function
square:
.Lfunc_begin1:
	.loc	1 2 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp7:
	.loc	1 2 35 prologue_end
	ld [%fp+-4], %i0
	.loc	1 2 37 is_stmt 0
	smul %i0, %i0, %i0
	.loc	1 2 28
	ret
	restore
.Ltmp8:
.Lfunc_end1:
	.size	square, .Lfunc_end1-square
	.cfi_endproc

	.globl	fill
	.p2align	2
	.type	fill,@function
fill:
.Lfunc_begin2:
	.loc	1 13 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp9:
	.loc	1 14 8 prologue_end
	ba .LBB2_1
	st %g0, [%fp+-8]
.LBB2_1:
.Ltmp10:
	.loc	1 14 19 is_stmt 0
	ld [%fp+-8], %i0
.Ltmp11:
	.loc	1 14 3
	cmp %i0, 2
	bg	.LBB2_8
	nop
	ba .LBB2_2
	nop
.LBB2_2:
.Ltmp12:
	.loc	1 15 10 is_stmt 1
	ba .LBB2_3
	st %g0, [%fp+-12]
.LBB2_3:
.Ltmp13:
	.loc	1 15 21 is_stmt 0
	ld [%fp+-12], %i0
.Ltmp14:
	.loc	1 15 5
	cmp %i0, 3
	bg	.LBB2_6
	nop
	ba .LBB2_4
	nop
.LBB2_4:
.Ltmp15:
	.loc	1 16 21 is_stmt 1
	ld [%fp+-4], %i2
	.loc	1 16 25 is_stmt 0
	ld [%fp+-8], %i0
	.loc	1 16 29
	ld [%fp+-12], %i1
	.loc	1 16 27
	smul %i0, %i1, %i3
	.loc	1 16 23
	add %i2, %i3, %i2
	.loc	1 16 7
	sll %i0, 4, %i3
	sethi %hi(table), %i0
	add %i0, %lo(table), %i0
	add %i0, %i3, %i0
	sll %i1, 2, %i1
	ba .LBB2_5
	st %i2, [%i0+%i1]
.LBB2_5:
	.loc	1 15 29 is_stmt 1
	ld [%fp+-12], %i0
	add %i0, 1, %i0
	.loc	1 15 5 is_stmt 0
	ba .LBB2_3
	st %i0, [%fp+-12]
.Ltmp16:
.LBB2_6:
	.loc	1 16 29 is_stmt 1
	ba .LBB2_7
	nop
.Ltmp17:
.LBB2_7:
	.loc	1 14 27
	ld [%fp+-8], %i0
	add %i0, 1, %i0
	.loc	1 14 3 is_stmt 0
	ba .LBB2_1
	st %i0, [%fp+-8]
.Ltmp18:
.LBB2_8:
	.loc	1 17 1 is_stmt 1
	ret
	restore
.Ltmp19:
.Lfunc_end2:
	.size	fill, .Lfunc_end2-fill
	.cfi_endproc

	.type	table,@object
	.section	.bss,#alloc,#write
	.globl	table
	.p2align	2
table:
	.skip	48
	.size	table, 48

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
	.byte	8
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
	.byte	9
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
	.byte	10
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	11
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
	.byte	73
	.byte	19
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
	.byte	13
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	14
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
	.word	.Lfunc_end2-.Lfunc_begin0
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
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	1
	.byte	4

	.word	73

	.byte	8
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string9
	.byte	1
	.byte	4
	.word	291
	.byte	8
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string10
	.byte	1
	.byte	4
	.word	73
	.byte	9
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string11
	.byte	1
	.byte	5
	.word	73
	.byte	10
	.word	.Ltmp1
	.word	.Ltmp5-.Ltmp1
	.byte	9
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string12
	.byte	1
	.byte	6
	.word	73
	.byte	0
	.byte	0
	.byte	11
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.byte	1
	.byte	2

	.word	73
	.byte	8
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string13
	.byte	1
	.byte	2
	.word	73
	.byte	0
	.byte	12
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	13


	.byte	8
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string14
	.byte	1
	.byte	13
	.word	73
	.byte	10
	.word	.Ltmp9
	.word	.Ltmp18-.Ltmp9
	.byte	9
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string12
	.byte	1
	.byte	14
	.word	73
	.byte	10
	.word	.Ltmp12
	.word	.Ltmp17-.Ltmp12
	.byte	9
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string15
	.byte	1
	.byte	15
	.word	73
	.byte	0
	.byte	0
	.byte	0
	.byte	13
	.word	296
	.byte	14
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
	.asciz	"sum_squares"
.Linfo_string7:
	.asciz	"square"
.Linfo_string8:
	.asciz	"fill"
.Linfo_string9:
	.asciz	"a"
.Linfo_string10:
	.asciz	"n"
.Linfo_string11:
	.asciz	"s"
.Linfo_string12:
	.asciz	"i"
.Linfo_string13:
	.asciz	"x"
.Linfo_string14:
	.asciz	"v"
.Linfo_string15:
	.asciz	"j"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
