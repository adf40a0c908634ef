	.text
	.file	"dispatch.c"
	.file	1 "dispatch.c"
	.p2align	2
	.type	twice,@function
twice:
.Lfunc_begin0:
	.loc	1 2 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 2 38 prologue_end
	ld [%fp+-4], %i0
	.loc	1 2 36 is_stmt 0
	sll %i0, 1, %i0
	.loc	1 2 27
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	twice, .Lfunc_end0-twice
	.cfi_endproc

	.p2align	2
	.type	negate,@function
negate:
.Lfunc_begin1:
	.loc	1 3 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp2:
	.loc	1 3 36 prologue_end
	ld [%fp+-4], %i1
	mov	%g0, %i0
	.loc	1 3 35 is_stmt 0
	sub %i0, %i1, %i0
	.loc	1 3 28
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	negate, .Lfunc_end1-negate
	.cfi_endproc

	.globl	classify
	.p2align	2
	.type	classify,@function
classify:
.Lfunc_begin2:
	.loc	1 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
.Ltmp4:
	.loc	1 8 11 prologue_end
	ld [%fp+-8], %i0
	.loc	1 8 3 is_stmt 0
	cmp %i0, 0
	be	.LBB2_1
	st %i0, [%fp+-12]
	ba .LBB2_9
	nop
.LBB2_9:
	ld [%fp+-12], %i0
	cmp %i0, 1
	be	.LBB2_2
	nop
	ba .LBB2_10
	nop
.LBB2_10:
	ld [%fp+-12], %i0
	cmp %i0, 2
	be	.LBB2_3
	nop
	ba .LBB2_11
	nop
.LBB2_11:
	ld [%fp+-12], %i0
	cmp %i0, 3
	be	.LBB2_4
	nop
	ba .LBB2_12
	nop
.LBB2_12:
	ld [%fp+-12], %i0
	cmp %i0, 4
	be	.LBB2_5
	nop
	ba .LBB2_13
	nop
.LBB2_13:
	ld [%fp+-12], %i0
	cmp %i0, 5
	be	.LBB2_6
	nop
	ba .LBB2_7
	nop
.LBB2_1:
	.loc	1 0 3
	mov	10, %i0
.Ltmp5:
	.loc	1 9 11 is_stmt 1
	ba .LBB2_8
	st %i0, [%fp+-4]
.LBB2_2:
	.loc	1 0 11 is_stmt 0
	mov	21, %i0
	.loc	1 10 11 is_stmt 1
	ba .LBB2_8
	st %i0, [%fp+-4]
.LBB2_3:
	.loc	1 0 11 is_stmt 0
	mov	32, %i0
	.loc	1 11 11 is_stmt 1
	ba .LBB2_8
	st %i0, [%fp+-4]
.LBB2_4:
	.loc	1 0 11 is_stmt 0
	mov	43, %i0
	.loc	1 12 11 is_stmt 1
	ba .LBB2_8
	st %i0, [%fp+-4]
.LBB2_5:
	.loc	1 0 11 is_stmt 0
	mov	54, %i0
	.loc	1 13 11 is_stmt 1
	ba .LBB2_8
	st %i0, [%fp+-4]
.LBB2_6:
	.loc	1 0 11 is_stmt 0
	mov	65, %i0
	.loc	1 14 11 is_stmt 1
	ba .LBB2_8
	st %i0, [%fp+-4]
.LBB2_7:
	.loc	1 0 11 is_stmt 0
	mov	-1, %i0
	.loc	1 15 12 is_stmt 1
	ba .LBB2_8
	st %i0, [%fp+-4]
.Ltmp6:
.LBB2_8:
	.loc	1 17 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp7:
.Lfunc_end2:
	.size	classify, .Lfunc_end2-classify
	.cfi_endproc

	.globl	apply
	.p2align	2
	.type	apply,@function
apply:
.Lfunc_begin3:
	.loc	1 19 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp8:
	.loc	1 19 49 prologue_end
	ld [%fp+-4], %i0
	.loc	1 19 55 is_stmt 0
	and %i0, 1, %i1
	.loc	1 19 38
	sethi %hi(operations), %i0
	add %i0, %lo(operations), %i0
	sll %i1, 2, %i1
	ld [%i0+%i1], %i0
	call %i0
	ld [%fp+-8], %o0
	.loc	1 19 31
	ret
	restore %g0, %o0, %o0
.Ltmp9:
.Lfunc_end3:
	.size	apply, .Lfunc_end3-apply
	.cfi_endproc

	.type	operations,@object
	.section	.rodata,#alloc
	.globl	operations
	.p2align	2
operations:
	.word	twice
	.word	negate
	.size	operations, 8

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
	.byte	38
	.byte	0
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
	.byte	21
	.byte	1
	.byte	73
	.byte	19
	.byte	39
	.byte	25
	.byte	0
	.byte	0
	.byte	8
	.byte	5
	.byte	0
	.byte	73
	.byte	19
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
	.word	.Lfunc_end3-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	5
	.byte	5
	.byte	3
	.word	operations
	.byte	3
	.word	67
	.byte	4
	.word	95
	.byte	2
	.byte	0
	.byte	5
	.word	72
	.byte	6
	.word	77
	.byte	7
	.word	88

	.byte	8
	.word	88
	.byte	0
	.byte	9
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	10
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	11
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	1
	.byte	2

	.word	88
	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string10
	.byte	1
	.byte	2
	.word	88
	.byte	0
	.byte	11
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.byte	1
	.byte	3

	.word	88
	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string10
	.byte	1
	.byte	3
	.word	88
	.byte	0
	.byte	13
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	7

	.word	88

	.byte	12
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string11
	.byte	1
	.byte	7
	.word	88
	.byte	0
	.byte	13
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	19

	.word	88

	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string12
	.byte	1
	.byte	19
	.word	88
	.byte	12
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string10
	.byte	1
	.byte	19
	.word	88
	.byte	0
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
	.asciz	"twice"
.Linfo_string7:
	.asciz	"negate"
.Linfo_string8:
	.asciz	"classify"
.Linfo_string9:
	.asciz	"apply"
.Linfo_string10:
	.asciz	"x"
.Linfo_string11:
	.asciz	"c"
.Linfo_string12:
	.asciz	"which"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
