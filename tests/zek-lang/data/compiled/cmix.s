	.text
	.file	"cmix.c"
	.file	1 "./cmix.c"
	.globl	c_back
	.p2align	2
	.type	c_back,@function
c_back:
.Lfunc_begin0:
	.loc	1 12 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i0, %i1
.Ltmp0:
	.loc	1 12 39 prologue_end
	ld [%i1], %i0
	.loc	1 12 41 is_stmt 0
	smul %i0, 10, %i0
	.loc	1 12 52
	ld [%i1+12], %i1
.Ltmp1:
	.loc	1 12 28
	ret
	restore %i0, %i1, %o0
.Ltmp2:
.Lfunc_end0:
	.size	c_back, .Lfunc_end0-c_back
	.cfi_endproc

	.globl	c_mid
	.p2align	2
	.type	c_mid,@function
c_mid:
.Lfunc_begin1:
	.loc	1 16 0 is_stmt 1
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp3:
	.loc	1 16 49 prologue_end
	ld [%fp+-4], %i0
	.loc	1 16 41 is_stmt 0
	ld [%i0+12], %i1
	st %i1, [%fp+-8]
	ld [%i0+8], %i1
	st %i1, [%fp+-12]
	ld [%i0+4], %i1
	st %i1, [%fp+-16]
	ld [%i0], %i0
	st %i0, [%fp+-20]
	call c_back
	add %fp, -20, %o0
	.loc	1 16 34
	ret
	restore %g0, %o0, %o0
.Ltmp4:
.Lfunc_end1:
	.size	c_mid, .Lfunc_end1-c_mid
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin2:
	.loc	1 18 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp5:
	.loc	1 18 25 prologue_end
	call r_front
	mov	1, %o0
	.loc	1 18 18 is_stmt 0
	ret
	restore %g0, %o0, %o0
.Ltmp6:
.Lfunc_end2:
	.size	main, .Lfunc_end2-main
	.cfi_endproc

	.globl	malloc
	.p2align	2
	.type	malloc,@function
malloc:
.Lfunc_begin3:
	.loc	1 24 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
.Ltmp7:
	.loc	1 25 26 prologue_end
	sethi %hi(heap_used), %i0
	ld [%i0+%lo(heap_used)], %i0
	.loc	1 25 36 is_stmt 0
	add %i0, 7, %i0
	.loc	1 25 41
	and %i0, -8, %i0
	.loc	1 25 17
	st %i0, [%fp+-12]
.Ltmp8:
	.loc	1 26 7 is_stmt 1
	ld [%fp+-8], %i0
	.loc	1 26 28 is_stmt 0
	ld [%fp+-12], %i2
	mov	256, %i1
	.loc	1 26 26
	sub %i1, %i2, %i1
.Ltmp9:
	.loc	1 26 7
	cmp %i0, %i1
	bleu	.LBB3_2
	nop
	ba .LBB3_1
	nop
.LBB3_1:
.Ltmp10:
	.loc	1 26 35
	ba .LBB3_3
	st %g0, [%fp+-4]
.Ltmp11:
.LBB3_2:
	.loc	1 27 15 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 27 23 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 27 21
	add %i0, %i1, %i1
	.loc	1 27 13
	sethi %hi(heap_used), %i0
	st %i1, [%i0+%lo(heap_used)]
	.loc	1 28 17 is_stmt 1
	ld [%fp+-12], %i1
	.loc	1 28 15 is_stmt 0
	sethi %hi(heap), %i0
	add %i0, %lo(heap), %i0
	add %i0, %i1, %i0
	.loc	1 28 3
	ba .LBB3_3
	st %i0, [%fp+-4]
.LBB3_3:
	.loc	1 29 1 is_stmt 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp12:
.Lfunc_end3:
	.size	malloc, .Lfunc_end3-malloc
	.cfi_endproc

	.type	heap_used,@object
	.local	heap_used
	.comm	heap_used,4,4
	.type	heap,@object
	.local	heap
	.comm	heap,256,8
	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp0-.Lfunc_begin0
	.half	2
	.byte	136
	.byte	0
	.word	.Ltmp0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	2
	.byte	137
	.byte	0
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
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.ascii	"\210\001"
	.byte	15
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
	.byte	5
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
	.byte	52
	.byte	0
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	2
	.byte	24
	.byte	0
	.byte	0
	.byte	8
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
	.byte	9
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
	.byte	10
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
	.byte	11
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
	.byte	12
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
	.byte	13
	.byte	15
	.byte	0
	.byte	0
	.byte	0
	.byte	14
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
	.byte	15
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
	.byte	16
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	17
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
	.word	.Lfunc_end3-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	56
	.byte	1
	.byte	21
	.byte	8
	.byte	5
	.byte	3
	.word	heap
	.byte	3
	.word	69
	.byte	4
	.word	76
	.half	256
	.byte	0
	.byte	5
	.word	.Linfo_string4
	.byte	6
	.byte	1
	.byte	6
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	7
	.word	.Linfo_string6
	.word	100
	.byte	1
	.byte	22
	.byte	5
	.byte	3
	.word	heap_used
	.byte	5
	.word	.Linfo_string7
	.byte	7
	.byte	4
	.byte	8
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	12

	.word	251

	.byte	9
	.word	.Ldebug_loc0
	.word	.Linfo_string13
	.byte	1
	.byte	12
	.word	259
	.byte	0
	.byte	8
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	16

	.word	251

	.byte	10
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string13
	.byte	1
	.byte	16
	.word	325
	.byte	0
	.byte	11
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string11
	.byte	1
	.byte	18

	.word	251

	.byte	8
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string12
	.byte	1
	.byte	24

	.word	258

	.byte	10
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string20
	.byte	1
	.byte	24
	.word	100
	.byte	12
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string21
	.byte	1
	.byte	25
	.word	100
	.byte	0
	.byte	5
	.word	.Linfo_string9
	.byte	5
	.byte	4
	.byte	13
	.byte	14
	.word	.Linfo_string19
	.byte	16
	.byte	1
	.byte	6
	.byte	15
	.word	.Linfo_string14
	.word	292
	.byte	1
	.byte	7
	.byte	0
	.byte	15
	.word	.Linfo_string18
	.word	292
	.byte	1
	.byte	7
	.byte	8
	.byte	0
	.byte	14
	.word	.Linfo_string17
	.byte	8
	.byte	1
	.byte	3
	.byte	15
	.word	.Linfo_string15
	.word	251
	.byte	1
	.byte	4
	.byte	0
	.byte	15
	.word	.Linfo_string16
	.word	251
	.byte	1
	.byte	4
	.byte	4
	.byte	0
	.byte	16
	.word	330
	.byte	17
	.word	259
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"cmix.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"heap"
.Linfo_string4:
	.asciz	"char"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"heap_used"
.Linfo_string7:
	.asciz	"unsigned int"
.Linfo_string8:
	.asciz	"c_back"
.Linfo_string9:
	.asciz	"int"
.Linfo_string10:
	.asciz	"c_mid"
.Linfo_string11:
	.asciz	"main"
.Linfo_string12:
	.asciz	"malloc"
.Linfo_string13:
	.asciz	"s"
.Linfo_string14:
	.asciz	"a"
.Linfo_string15:
	.asciz	"x"
.Linfo_string16:
	.asciz	"y"
.Linfo_string17:
	.asciz	"pt"
.Linfo_string18:
	.asciz	"b"
.Linfo_string19:
	.asciz	"seg"
.Linfo_string20:
	.asciz	"size"
.Linfo_string21:
	.asciz	"start"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
