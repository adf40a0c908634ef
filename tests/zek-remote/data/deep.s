	.text
	.file	"deep.c"
	.globl	sum_to
	.p2align	2
	.type	sum_to,@function
sum_to:
.Lfunc_begin0:
	.file	1 "deep.c"
	.loc	1 7 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
.Ltmp0:
	.loc	1 8 7 prologue_end
	ld [%fp+-8], %i0
.Ltmp1:
	.loc	1 8 7 is_stmt 0
	cmp %i0, 0
	bg	.LBB0_2
	nop
	ba .LBB0_1
	nop
.LBB0_1:
.Ltmp2:
	.loc	1 9 5 is_stmt 1
	ba .LBB0_3
	st %g0, [%fp+-4]
.Ltmp3:
.LBB0_2:
	.loc	1 10 10
	ld [%fp+-8], %i0
	.loc	1 10 14 is_stmt 0
	call sum_to
	add %i0, -1, %o0
	.loc	1 10 12
	add %i0, %o0, %i0
	.loc	1 10 3
	ba .LBB0_3
	st %i0, [%fp+-4]
.LBB0_3:
	.loc	1 11 1 is_stmt 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp4:
.Lfunc_end0:
	.size	sum_to, .Lfunc_end0-sum_to
	.cfi_endproc

	.globl	show
	.p2align	2
	.type	show,@function
show:
.Lfunc_begin1:
	.loc	1 14 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	mov	28, %i0
.Ltmp5:
	.loc	1 16 8 prologue_end
	ba .LBB1_1
	st %i0, [%fp+-8]
.LBB1_1:
.Ltmp6:
	.loc	1 16 20 is_stmt 0
	ld [%fp+-8], %i1
	mov	%g0, %i0
	.loc	1 16 30
	cmp %i1, 1
	bl	.LBB1_3
	st %i0, [%fp+-12]
	ba .LBB1_2
	nop
.LBB1_2:
	.loc	1 16 34
	ld [%fp+-4], %i0
	.loc	1 16 39
	ld [%fp+-8], %i1
	.loc	1 16 36
	srl %i0, %i1, %i1
	mov	%g0, %i0
	st %i0, [%fp+-20]
	mov	1, %i0
	.loc	1 16 46
	cmp %i1, 0
	be	.LBB1_12
	st %i0, [%fp+-16]
	.loc	1 0 46
	ld [%fp+-20], %i0
	st %i0, [%fp+-16]
.LBB1_12:
	.loc	1 16 46
	ld [%fp+-16], %i0
	ba .LBB1_3
	st %i0, [%fp+-12]
.LBB1_3:
	.loc	1 0 0
	ld [%fp+-12], %i0
.Ltmp7:
	.loc	1 16 3
	and %i0, 1, %i0
	cmp %i0, 0
	be	.LBB1_6
	nop
	ba .LBB1_4
	nop
.LBB1_4:
	ba .LBB1_5
	nop
.LBB1_5:
.Ltmp8:
	.loc	1 16 58
	ld [%fp+-8], %i0
	add %i0, -4, %i0
	.loc	1 16 3
	ba .LBB1_1
	st %i0, [%fp+-8]
.Ltmp9:
.LBB1_6:
	.loc	1 18 3 is_stmt 1
	ba .LBB1_7
	nop
.LBB1_7:
.Ltmp10:
	.loc	1 18 10 is_stmt 0
	ld [%fp+-8], %i0
.Ltmp11:
	.loc	1 18 3
	cmp %i0, 0
	bl	.LBB1_10
	nop
	ba .LBB1_8
	nop
.LBB1_8:
.Ltmp12:
	.loc	1 19 33 is_stmt 1
	ld [%fp+-4], %i0
	.loc	1 19 38 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 19 35
	srl %i0, %i1, %i0
	.loc	1 19 45
	and %i0, 15, %i1
	.loc	1 19 13
	sethi %hi(.L.str), %i0
	add %i0, %lo(.L.str), %i0
	.loc	1 19 5
	call putchar
	ldsb [%i0+%i1], %o0
	ba .LBB1_9
	nop
.LBB1_9:
	.loc	1 18 28 is_stmt 1
	ld [%fp+-8], %i0
	add %i0, -4, %i0
	.loc	1 18 3 is_stmt 0
	ba .LBB1_7
	st %i0, [%fp+-8]
.Ltmp13:
.LBB1_10:
	.loc	1 20 3 is_stmt 1
	call putchar
	mov	10, %o0
	.loc	1 21 1
	ret
	restore
.Ltmp14:
.Lfunc_end1:
	.size	show, .Lfunc_end1-show
	.cfi_endproc

	.globl	inner
	.p2align	2
	.type	inner,@function
inner:
.Lfunc_begin2:
	.loc	1 24 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp15:
	.loc	1 25 10 prologue_end
	ld [%fp+-4], %i0
	.loc	1 25 12 is_stmt 0
	sll %i0, 1, %i0
	.loc	1 25 3
	ret
	restore
.Ltmp16:
.Lfunc_end2:
	.size	inner, .Lfunc_end2-inner
	.cfi_endproc

	.globl	middle
	.p2align	2
	.type	middle,@function
middle:
.Lfunc_begin3:
	.loc	1 29 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp17:
	.loc	1 30 17 prologue_end
	ld [%fp+-4], %i0
	.loc	1 30 11 is_stmt 0
	call inner
	add %i0, 1, %o0
	.loc	1 30 7
	st %o0, [%fp+-8]
	.loc	1 31 3 is_stmt 1
	call show
	ld [%fp+-8], %o0
	.loc	1 32 10
	ld [%fp+-8], %i0
	.loc	1 32 3 is_stmt 0
	ret
	restore %i0, 1, %o0
.Ltmp18:
.Lfunc_end3:
	.size	middle, .Lfunc_end3-middle
	.cfi_endproc

	.globl	outer
	.p2align	2
	.type	outer,@function
outer:
.Lfunc_begin4:
	.loc	1 36 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp19:
	.loc	1 37 18 prologue_end
	ld [%fp+-4], %i0
	.loc	1 37 11 is_stmt 0
	call middle
	add %i0, 1, %o0
	.loc	1 37 7
	st %o0, [%fp+-8]
	.loc	1 38 3 is_stmt 1
	call show
	ld [%fp+-8], %o0
	.loc	1 39 10
	ld [%fp+-8], %i0
	.loc	1 39 3 is_stmt 0
	ret
	restore %i0, 1, %o0
.Ltmp20:
.Lfunc_end4:
	.size	outer, .Lfunc_end4-outer
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin5:
	.loc	1 43 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp21:
	.loc	1 44 8 prologue_end
	call outer
	mov	1, %o0
	.loc	1 44 3 is_stmt 0
	call show
	nop
	.loc	1 45 8 is_stmt 1
	call sum_to
	mov	4, %o0
	.loc	1 45 3 is_stmt 0
	call show
	nop
	.loc	1 46 3 is_stmt 1
	ret
	restore %g0, %g0, %o0
.Ltmp22:
.Lfunc_end5:
	.size	main, .Lfunc_end5-main
	.cfi_endproc

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"0123456789abcdef"
	.size	.L.str, 17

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
	.byte	73
	.byte	19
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
	.word	.Lfunc_end5-.Lfunc_begin0
	.byte	2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string3
	.byte	1
	.byte	6

	.word	277

	.byte	3
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string10
	.byte	1
	.byte	6
	.word	277
	.byte	0
	.byte	4
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string5
	.byte	1
	.byte	13


	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string11
	.byte	1
	.byte	13
	.word	284
	.byte	5
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string13
	.byte	1
	.byte	15
	.word	277
	.byte	0
	.byte	2
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	1
	.byte	23

	.word	277

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string11
	.byte	1
	.byte	23
	.word	277
	.byte	0
	.byte	2
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.byte	1
	.byte	28

	.word	277

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string11
	.byte	1
	.byte	28
	.word	277
	.byte	5
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string14
	.byte	1
	.byte	30
	.word	277
	.byte	0
	.byte	2
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	35

	.word	277

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string11
	.byte	1
	.byte	35
	.word	277
	.byte	5
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string14
	.byte	1
	.byte	37
	.word	277
	.byte	0
	.byte	6
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	42

	.word	277

	.byte	7
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	7
	.word	.Linfo_string12
	.byte	7
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"deep.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"sum_to"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"show"
.Linfo_string6:
	.asciz	"inner"
.Linfo_string7:
	.asciz	"middle"
.Linfo_string8:
	.asciz	"outer"
.Linfo_string9:
	.asciz	"main"
.Linfo_string10:
	.asciz	"n"
.Linfo_string11:
	.asciz	"v"
.Linfo_string12:
	.asciz	"unsigned int"
.Linfo_string13:
	.asciz	"shift"
.Linfo_string14:
	.asciz	"r"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
