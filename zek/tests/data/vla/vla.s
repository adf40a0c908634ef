	.text
	.file	"vla.c"
	.file	1 "/src/vla.c"
	.globl	fill
	.p2align	2
	.type	fill,@function
fill:
.Lfunc_begin0:
	.loc	1 6 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 7 9 prologue_end
	ld [%fp+-4], %i0
	.loc	1 7 3 is_stmt 0
	mov	%sp, %i1
	st %i1, [%fp+-8]
	sll %i0, 2, %i1
	add %i1, 7, %i1
	and %i1, -8, %i2
	mov	%sp, %i1
	sub %i1, %i2, %i2
	add %i2, -8, %i1
	add %i2, 88, %i2
	.loc	1 7 7
	st %i2, [%fp+-20]
.Ltmp1:
	.loc	1 7 3
	mov	%i1, %sp
	st %i0, [%fp+-12]
.Ltmp2:
	.loc	1 8 8 is_stmt 1
	ba .LBB0_1
	st %g0, [%fp+-16]
.Ltmp3:
.LBB0_1:
	.loc	1 8 19 is_stmt 0
	ld [%fp+-16], %i0
	.loc	1 8 23
	ld [%fp+-4], %i1
.Ltmp4:
	.loc	1 8 3
	cmp %i0, %i1
	bge	.LBB0_4
	nop
	ba .LBB0_2
	nop
.Ltmp5:
.LBB0_2:
	.loc	1 9 16 is_stmt 1
	ld [%fp+-20], %i0
	ld [%fp+-16], %i1
	.loc	1 9 14 is_stmt 0
	smul %i1, 3, %i2
	.loc	1 9 5
	sll %i1, 2, %i1
	ba .LBB0_3
	st %i2, [%i0+%i1]
.Ltmp6:
.LBB0_3:
	.loc	1 8 27 is_stmt 1
	ld [%fp+-16], %i0
	add %i0, 1, %i0
	.loc	1 8 3 is_stmt 0
	ba .LBB0_1
	st %i0, [%fp+-16]
.Ltmp7:
.LBB0_4:
	.loc	1 10 12 is_stmt 1
	ld [%fp+-20], %i1
	ld [%fp+-4], %i0
	.loc	1 10 14 is_stmt 0
	sll %i0, 2, %i0
	.loc	1 10 10
	add %i0, %i1, %i0
	ld [%i0+-4], %i1
	.loc	1 10 8
	sethi %hi(sink), %i0
	st %i1, [%i0+%lo(sink)]
	.loc	1 11 10 is_stmt 1
	ld [%i0+%lo(sink)], %i0
	.loc	1 12 1
	ld [%fp+-8], %i1
	mov	%i1, %sp
	ret
	restore
.Ltmp8:
.Lfunc_end0:
	.size	fill, .Lfunc_end0-fill
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 15 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp9:
	.loc	1 16 10 prologue_end
	call fill
	mov	5, %o0
	mov	%g0, %i0
	st %i0, [%fp+-12]
	mov	1, %i0
	.loc	1 16 18 is_stmt 0
	cmp %o0, 12
	bne	.LBB1_2
	st %i0, [%fp+-8]
	.loc	1 0 18
	ld [%fp+-12], %i0
	st %i0, [%fp+-8]
.LBB1_2:
	.loc	1 16 18
	ld [%fp+-8], %i0
	.loc	1 16 3
	ret
	restore
.Ltmp10:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

	.type	sink,@object
	.section	.bss,#alloc,#write
	.globl	sink
	.p2align	2
sink:
	.word	0
	.size	sink, 4

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp2-.Lfunc_begin0
	.half	2
	.byte	138
	.byte	0
	.word	.Ltmp2-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	3
	.byte	142
	.byte	108
	.byte	6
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
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	5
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
	.byte	6
	.byte	52
	.byte	0
	.byte	2
	.byte	24
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	7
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
	.byte	8
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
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
	.byte	11
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	19
	.byte	0
	.byte	0
	.byte	13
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
	.byte	3
	.byte	5
	.byte	3
	.word	sink
	.byte	3
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	4
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string5
	.byte	1
	.byte	5

	.word	55

	.byte	5
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string7
	.byte	1
	.byte	5
	.word	55
	.byte	6
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string8
	.word	170

	.byte	7
	.word	.Ldebug_loc0
	.word	.Linfo_string11
	.byte	1
	.byte	7
	.word	177
	.byte	8
	.word	.Ltmp2
	.word	.Ltmp7-.Ltmp2
	.byte	9
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string10
	.byte	1
	.byte	8
	.word	55
	.byte	0
	.byte	0
	.byte	10
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	1
	.byte	14

	.word	55

	.byte	3
	.word	.Linfo_string9
	.byte	7
	.byte	4
	.byte	11
	.word	55
	.byte	12
	.word	192
	.word	97
	.byte	0
	.byte	13
	.word	.Linfo_string12
	.byte	8
	.byte	7
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"vla.c"
.Linfo_string2:
	.asciz	"/src"
.Linfo_string3:
	.asciz	"sink"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"fill"
.Linfo_string6:
	.asciz	"main"
.Linfo_string7:
	.asciz	"n"
.Linfo_string8:
	.asciz	"__vla_expr0"
.Linfo_string9:
	.asciz	"unsigned int"
.Linfo_string10:
	.asciz	"i"
.Linfo_string11:
	.asciz	"a"
.Linfo_string12:
	.asciz	"__ARRAY_SIZE_TYPE__"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
