	.text
	.file	"dispatch.c"
	.file	1 "dispatch.c"
	.p2align	2
	.type	twice,@function
twice:
.Lfunc_begin0:
	.loc	1 19 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 19 38 prologue_end
	ld [%fp+-4], %i0
	.loc	1 19 36 is_stmt 0
	sll %i0, 1, %i0
	.loc	1 19 27
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	twice, .Lfunc_end0-twice
	.cfi_endproc

	.p2align	2
	.type	square,@function
square:
.Lfunc_begin1:
	.loc	1 20 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp2:
	.loc	1 20 35 prologue_end
	ld [%fp+-4], %i0
	.loc	1 20 37 is_stmt 0
	smul %i0, %i0, %i0
	.loc	1 20 28
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	square, .Lfunc_end1-square
	.cfi_endproc

	.p2align	2
	.type	negate,@function
negate:
.Lfunc_begin2:
	.loc	1 21 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp4:
	.loc	1 21 36 prologue_end
	ld [%fp+-4], %i1
	mov	%g0, %i0
	.loc	1 21 35 is_stmt 0
	sub %i0, %i1, %i0
	.loc	1 21 28
	ret
	restore
.Ltmp5:
.Lfunc_end2:
	.size	negate, .Lfunc_end2-negate
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin3:
	.loc	1 27 0 is_stmt 1
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp6:
	.loc	1 28 18 prologue_end
	sethi %hi(selector), %i0
	ld [%i0+%lo(selector)], %i0
	.loc	1 28 8 is_stmt 0
	ba .LBB3_1
	st %i0, [%fp+-8]
.LBB3_1:
.Ltmp7:
	.loc	1 28 28
	ld [%fp+-8], %i0
.Ltmp8:
	.loc	1 28 3
	cmp %i0, 7
	bg	.LBB3_4
	nop
	ba .LBB3_2
	nop
.LBB3_2:
.Ltmp9:
	.loc	1 28 49
	call name_of
	ld [%fp+-8], %o0
	.loc	1 28 44
	call puts
	nop
	ba .LBB3_3
	nop
.LBB3_3:
	.loc	1 28 40
	ld [%fp+-8], %i0
	add %i0, 1, %i0
	.loc	1 28 3
	ba .LBB3_1
	st %i0, [%fp+-8]
.Ltmp10:
.LBB3_4:
	.loc	1 0 3
	mov	3, %i0
	.loc	1 29 7 is_stmt 1
	st %i0, [%fp+-12]
.Ltmp11:
	.loc	1 30 8
	ba .LBB3_5
	st %g0, [%fp+-16]
.LBB3_5:
.Ltmp12:
	.loc	1 30 19 is_stmt 0
	ld [%fp+-16], %i0
.Ltmp13:
	.loc	1 30 3
	cmp %i0, 2
	bg	.LBB3_8
	nop
	ba .LBB3_6
	nop
.LBB3_6:
.Ltmp14:
	.loc	1 30 50
	ld [%fp+-16], %i0
	.loc	1 30 39
	sll %i0, 2, %i1
	sethi %hi(operations), %i0
	add %i0, %lo(operations), %i0
	ld [%i0+%i1], %i0
	call %i0
	ld [%fp+-12], %o0
	.loc	1 30 31
	ba .LBB3_7
	st %o0, [%fp+-12]
.LBB3_7:
	.loc	1 30 27
	ld [%fp+-16], %i0
	add %i0, 1, %i0
	.loc	1 30 3
	ba .LBB3_5
	st %i0, [%fp+-16]
.Ltmp15:
.LBB3_8:
	.loc	1 31 8 is_stmt 1
	ld [%fp+-12], %i1
	sethi %hi(.L.str.1), %i0
	add %i0, %lo(.L.str.1), %i0
	st %i0, [%fp+-24]
	sethi %hi(.L.str), %i0
	add %i0, %lo(.L.str), %i0
	cmp %i1, -36
	be	.LBB3_10
	st %i0, [%fp+-20]
	.loc	1 0 8 is_stmt 0
	ld [%fp+-24], %i0
	st %i0, [%fp+-20]
.LBB3_10:
	.loc	1 31 3
	call puts
	ld [%fp+-20], %o0
	.loc	1 32 3 is_stmt 1
	ret
	restore %g0, %g0, %o0
.Ltmp16:
.Lfunc_end3:
	.size	main, .Lfunc_end3-main
	.cfi_endproc

	.p2align	2
	.type	name_of,@function
name_of:
.Lfunc_begin4:
	.loc	1 6 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
.Ltmp17:
	.loc	1 7 11 prologue_end
	ld [%fp+-8], %i0
	.loc	1 7 3 is_stmt 0
	cmp %i0, 0
	be	.LBB4_1
	st %i0, [%fp+-12]
	ba .LBB4_10
	nop
.LBB4_10:
	ld [%fp+-12], %i0
	cmp %i0, 1
	be	.LBB4_2
	nop
	ba .LBB4_11
	nop
.LBB4_11:
	ld [%fp+-12], %i0
	cmp %i0, 2
	be	.LBB4_3
	nop
	ba .LBB4_12
	nop
.LBB4_12:
	ld [%fp+-12], %i0
	cmp %i0, 3
	be	.LBB4_4
	nop
	ba .LBB4_13
	nop
.LBB4_13:
	ld [%fp+-12], %i0
	cmp %i0, 4
	be	.LBB4_5
	nop
	ba .LBB4_14
	nop
.LBB4_14:
	ld [%fp+-12], %i0
	cmp %i0, 5
	be	.LBB4_6
	nop
	ba .LBB4_15
	nop
.LBB4_15:
	ld [%fp+-12], %i0
	cmp %i0, 6
	be	.LBB4_7
	nop
	ba .LBB4_8
	nop
.LBB4_1:
.Ltmp18:
	.loc	1 8 11 is_stmt 1
	sethi %hi(.L.str.2), %i0
	add %i0, %lo(.L.str.2), %i0
	ba .LBB4_9
	st %i0, [%fp+-4]
.LBB4_2:
	.loc	1 9 11
	sethi %hi(.L.str.3), %i0
	add %i0, %lo(.L.str.3), %i0
	ba .LBB4_9
	st %i0, [%fp+-4]
.LBB4_3:
	.loc	1 10 11
	sethi %hi(.L.str.4), %i0
	add %i0, %lo(.L.str.4), %i0
	ba .LBB4_9
	st %i0, [%fp+-4]
.LBB4_4:
	.loc	1 11 11
	sethi %hi(.L.str.5), %i0
	add %i0, %lo(.L.str.5), %i0
	ba .LBB4_9
	st %i0, [%fp+-4]
.LBB4_5:
	.loc	1 12 11
	sethi %hi(.L.str.6), %i0
	add %i0, %lo(.L.str.6), %i0
	ba .LBB4_9
	st %i0, [%fp+-4]
.LBB4_6:
	.loc	1 13 11
	sethi %hi(.L.str.7), %i0
	add %i0, %lo(.L.str.7), %i0
	ba .LBB4_9
	st %i0, [%fp+-4]
.LBB4_7:
	.loc	1 14 11
	sethi %hi(.L.str.8), %i0
	add %i0, %lo(.L.str.8), %i0
	ba .LBB4_9
	st %i0, [%fp+-4]
.LBB4_8:
	.loc	1 15 12
	sethi %hi(.L.str.9), %i0
	add %i0, %lo(.L.str.9), %i0
	ba .LBB4_9
	st %i0, [%fp+-4]
.Ltmp19:
.LBB4_9:
	.loc	1 17 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp20:
.Lfunc_end4:
	.size	name_of, .Lfunc_end4-name_of
	.cfi_endproc

	.type	operations,@object
	.data
	.globl	operations
	.p2align	2
operations:
	.word	twice
	.word	square
	.word	negate
	.size	operations, 12

	.type	selector,@object
	.section	.bss,#alloc,#write
	.globl	selector
	.p2align	2
selector:
	.word	0
	.size	selector, 4

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"ops -36"
	.size	.L.str, 8

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"ops wrong"
	.size	.L.str.1, 10

	.type	.L.str.2,@object
.L.str.2:
	.asciz	"sun"
	.size	.L.str.2, 4

	.type	.L.str.3,@object
.L.str.3:
	.asciz	"mon"
	.size	.L.str.3, 4

	.type	.L.str.4,@object
.L.str.4:
	.asciz	"tue"
	.size	.L.str.4, 4

	.type	.L.str.5,@object
.L.str.5:
	.asciz	"wed"
	.size	.L.str.5, 4

	.type	.L.str.6,@object
.L.str.6:
	.asciz	"thu"
	.size	.L.str.6, 4

	.type	.L.str.7,@object
.L.str.7:
	.asciz	"fri"
	.size	.L.str.7, 4

	.type	.L.str.8,@object
.L.str.8:
	.asciz	"sat"
	.size	.L.str.8, 4

	.type	.L.str.9,@object
.L.str.9:
	.asciz	"bad"
	.size	.L.str.9, 4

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
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	6
	.byte	21
	.byte	1
	.byte	73
	.byte	19
	.byte	39
	.byte	25
	.byte	0
	.byte	0
	.byte	7
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	8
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
	.byte	9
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
	.byte	10
	.byte	53
	.byte	0
	.byte	73
	.byte	19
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
	.byte	13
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
	.byte	14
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
	.byte	15
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	16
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
	.word	.Lfunc_end4-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	23
	.byte	5
	.byte	3
	.word	operations
	.byte	3
	.word	67
	.byte	4
	.word	90
	.byte	3
	.byte	0
	.byte	5
	.word	72
	.byte	6
	.word	83

	.byte	7
	.word	83
	.byte	0
	.byte	8
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	9
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string6
	.word	114

	.byte	1
	.byte	25
	.byte	5
	.byte	3
	.word	selector
	.byte	10
	.word	83
	.byte	11
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.byte	1
	.byte	19

	.word	83
	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string13
	.byte	1
	.byte	19
	.word	83
	.byte	0
	.byte	11
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	20

	.word	83
	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string13
	.byte	1
	.byte	20
	.word	83
	.byte	0
	.byte	11
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	21

	.word	83
	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string13
	.byte	1
	.byte	21
	.word	83
	.byte	0
	.byte	13
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	27

	.word	83

	.byte	14
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string15
	.byte	1
	.byte	29
	.word	83
	.byte	15
	.word	.Ltmp6
	.word	.Ltmp10-.Ltmp6
	.byte	14
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string14
	.byte	1
	.byte	28
	.word	83
	.byte	0
	.byte	15
	.word	.Ltmp11
	.word	.Ltmp15-.Ltmp11
	.byte	14
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string16
	.byte	1
	.byte	30
	.word	83
	.byte	0
	.byte	0
	.byte	11
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string11
	.byte	1
	.byte	6

	.word	347
	.byte	12
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string14
	.byte	1
	.byte	6
	.word	83
	.byte	0
	.byte	5
	.word	352
	.byte	16
	.word	357
	.byte	8
	.word	.Linfo_string12
	.byte	6
	.byte	1
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"dispatch.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"operations"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"selector"
.Linfo_string7:
	.asciz	"twice"
.Linfo_string8:
	.asciz	"square"
.Linfo_string9:
	.asciz	"negate"
.Linfo_string10:
	.asciz	"main"
.Linfo_string11:
	.asciz	"name_of"
.Linfo_string12:
	.asciz	"char"
.Linfo_string13:
	.asciz	"x"
.Linfo_string14:
	.asciz	"day"
.Linfo_string15:
	.asciz	"value"
.Linfo_string16:
	.asciz	"i"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
