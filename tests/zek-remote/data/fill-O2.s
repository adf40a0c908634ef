	.text
	.file	"fill.c"
	.file	1 "fill.c"
	.globl	fill
	.p2align	2
	.type	fill,@function
fill:
.Lfunc_begin0:
	.loc	1 20 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 15 9 prologue_end
	sethi %hi(total), %i2
	ld [%i2+%lo(total)], %i3
	add %i3, %i1, %i3
	st %i3, [%i2+%lo(total)]
	.loc	1 16 14
	ld [%i0], %i2
	.loc	1 16 19 is_stmt 0
	sra %i2, 31, %i3
	srl %i3, 26, %i3
	add %i2, %i3, %i3
	and %i3, -64, %i3
	sub %i2, %i3, %i2
	.loc	1 16 3
	add %i0, %i2, %i2
	.loc	1 16 25
	stb %i1, [%i2+4]
.Ltmp1:
	.loc	1 22 11 is_stmt 1
	ld [%i0], %i2
	add %i2, %i1, %i1
.Ltmp2:
	st %i1, [%i0]
	.loc	1 23 1
	ret
	restore
.Ltmp3:
.Lfunc_end0:
	.size	fill, .Lfunc_end0-fill
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 26 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp4:
	.loc	1 28 5 prologue_end
	sethi %hi(pool), %i0
	add %i0, %lo(pool), %i1
	mov	1, %i0
	mov	%i1, %o0
	call fill
	mov	%i0, %o1
.Ltmp5:
	.loc	1 0 5 is_stmt 0
	mov	2, %o1
	.loc	1 28 5
	call fill
	mov	%i1, %o0
.Ltmp6:
	.loc	1 0 5
	mov	3, %o1
	.loc	1 28 5
	call fill
	mov	%i1, %o0
.Ltmp7:
	.loc	1 0 5
	mov	4, %o1
	.loc	1 28 5
	call fill
	mov	%i1, %o0
.Ltmp8:
	.loc	1 0 5
	mov	5, %o1
	.loc	1 28 5
	call fill
	mov	%i1, %o0
.Ltmp9:
	.loc	1 0 5
	mov	6, %o1
	.loc	1 28 5
	call fill
	mov	%i1, %o0
.Ltmp10:
	.loc	1 0 5
	mov	7, %o1
	.loc	1 28 5
	call fill
	mov	%i1, %o0
.Ltmp11:
	.loc	1 0 5
	mov	8, %o1
	.loc	1 28 5
	call fill
	mov	%i1, %o0
.Ltmp12:
	.loc	1 0 5
	mov	9, %o1
	.loc	1 28 5
	call fill
	mov	%i1, %o0
.Ltmp13:
	.loc	1 0 5
	mov	10, %o1
	.loc	1 28 5
	call fill
	mov	%i1, %o0
.Ltmp14:
	.loc	1 29 10 is_stmt 1
	sethi %hi(total), %i1
	ld [%i1+%lo(total)], %i1
	.loc	1 29 16 is_stmt 0
	cmp %i1, 55
	bne	.LBB1_2
	nop
.Ltmp15:
	.loc	1 0 16
	mov	%g0, %i0
.LBB1_2:
	.loc	1 29 3
	ret
	restore
.Ltmp16:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

	.type	pool,@object
	.section	.bss,#alloc,#write
	.globl	pool
	.p2align	2
pool:
	.skip	68
	.size	pool, 68

	.type	total,@object
	.globl	total
	.p2align	2
total:
	.word	0
	.size	total, 4

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp2-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	1
	.byte	159
	.word	.Ltmp5-.Lfunc_begin0
	.word	.Ltmp6-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	2
	.byte	159
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Ltmp7-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	3
	.byte	159
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	4
	.byte	159
	.word	.Ltmp8-.Lfunc_begin0
	.word	.Ltmp9-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	5
	.byte	159
	.word	.Ltmp9-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	6
	.byte	159
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp11-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	7
	.byte	159
	.word	.Ltmp11-.Lfunc_begin0
	.word	.Ltmp12-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	8
	.byte	159
	.word	.Ltmp12-.Lfunc_begin0
	.word	.Ltmp13-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	9
	.byte	159
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp14-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	10
	.byte	159
	.word	.Ltmp14-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	11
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
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	7
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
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
	.byte	32
	.byte	11
	.byte	0
	.byte	0
	.byte	10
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
	.byte	11
	.byte	15
	.byte	0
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
	.byte	13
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
	.byte	14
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
	.byte	15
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
	.byte	16
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	17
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
	.byte	18
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	19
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
	.byte	20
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
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	10
	.byte	5
	.byte	3
	.word	pool
	.byte	3
	.word	.Linfo_string9
	.byte	68
	.byte	1
	.byte	5
	.byte	4
	.word	.Linfo_string4
	.word	88
	.byte	1
	.byte	6
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	95
	.byte	1
	.byte	7
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	6
	.word	107
	.byte	7
	.word	114
	.byte	64
	.byte	0
	.byte	5
	.word	.Linfo_string7
	.byte	6
	.byte	1
	.byte	8
	.word	.Linfo_string8
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string10
	.word	88

	.byte	1
	.byte	11
	.byte	5
	.byte	3
	.word	total
	.byte	9
	.word	.Linfo_string11
	.byte	1
	.byte	13

	.byte	1
	.byte	10
	.word	.Linfo_string12
	.byte	1
	.byte	13
	.word	169
	.byte	10
	.word	.Linfo_string13
	.byte	1
	.byte	13
	.word	88
	.byte	0
	.byte	11
	.word	55
	.byte	12
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string14
	.byte	1
	.byte	19


	.byte	13
	.byte	1
	.byte	104
	.word	.Linfo_string12
	.byte	1
	.byte	19
	.word	169
	.byte	14
	.word	.Ldebug_loc0
	.word	.Linfo_string16
	.byte	1
	.byte	19
	.word	88
	.byte	15
	.word	138
	.word	.Ltmp0
	.word	.Ltmp1-.Ltmp0
	.byte	1
	.byte	21
	.byte	3
	.byte	16
	.byte	1
	.byte	104
	.word	146
	.byte	16
	.byte	1
	.byte	105
	.word	157
	.byte	0
	.byte	0
	.byte	17
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string15
	.byte	1
	.byte	25

	.word	88

	.byte	18
	.word	.Ltmp4
	.word	.Ltmp14-.Ltmp4
	.byte	19
	.word	.Ldebug_loc1
	.word	.Linfo_string16
	.byte	1
	.byte	27
	.word	88
	.byte	0
	.byte	20
	.word	174
	.word	.Ltmp5
	.byte	20
	.word	174
	.word	.Ltmp6
	.byte	20
	.word	174
	.word	.Ltmp7
	.byte	20
	.word	174
	.word	.Ltmp8
	.byte	20
	.word	174
	.word	.Ltmp9
	.byte	20
	.word	174
	.word	.Ltmp10
	.byte	20
	.word	174
	.word	.Ltmp11
	.byte	20
	.word	174
	.word	.Ltmp12
	.byte	20
	.word	174
	.word	.Ltmp13
	.byte	20
	.word	174
	.word	.Ltmp14
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"fill.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"pool"
.Linfo_string4:
	.asciz	"used"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"data"
.Linfo_string7:
	.asciz	"char"
.Linfo_string8:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string9:
	.asciz	"buf"
.Linfo_string10:
	.asciz	"total"
.Linfo_string11:
	.asciz	"note"
.Linfo_string12:
	.asciz	"b"
.Linfo_string13:
	.asciz	"v"
.Linfo_string14:
	.asciz	"fill"
.Linfo_string15:
	.asciz	"main"
.Linfo_string16:
	.asciz	"n"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
