	.text
	.file	"lost.c"
	.file	1 "lost.c"
	.globl	scale
	.p2align	2
	.type	scale,@function
scale:
.Lfunc_begin0:
	.loc	1 7 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 7 27 prologue_end
	ld [%fp+-4], %i0
	.loc	1 7 29 is_stmt 0
	smul %i0, 3, %i0
	.loc	1 7 20
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	scale, .Lfunc_end0-scale
	.cfi_endproc

	.globl	step
	.p2align	2
	.type	step,@function
step:
.Lfunc_begin1:
	.loc	1 10 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp2:
	.loc	1 11 15 prologue_end
	sethi %hi(word), %i0
	add %i0, %lo(word), %i0
	st %i0, [%fp+-8]
	.loc	1 12 13
	call scale
	ld [%fp+-4], %o0
	.loc	1 12 7 is_stmt 0
	st %o0, [%fp+-12]
	.loc	1 13 12 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 13 18 is_stmt 0
	ld [%fp+-8], %i1
	ldsb [%i1], %i1
	.loc	1 13 16
	add %i0, %i1, %i2
	.loc	1 13 9
	sethi %hi(total), %i0
	ld [%i0+%lo(total)], %i1
	add %i1, %i2, %i1
	st %i1, [%i0+%lo(total)]
	.loc	1 14 10 is_stmt 1
	ld [%i0+%lo(total)], %i0
	.loc	1 14 3 is_stmt 0
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	step, .Lfunc_end1-step
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin2:
	.loc	1 18 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp4:
	.loc	1 20 8 prologue_end
	ba .LBB2_1
	st %g0, [%fp+-8]
.LBB2_1:
.Ltmp5:
	.loc	1 20 26 is_stmt 0
	ld [%fp+-8], %i0
	.loc	1 20 21
	call step
	and %i0, 7, %o0
	ba .LBB2_2
	nop
.LBB2_2:
	.loc	1 20 17
	ld [%fp+-8], %i0
	add %i0, 1, %i0
	.loc	1 20 3
	ba .LBB2_1
	st %i0, [%fp+-8]
.Ltmp6:
.Lfunc_end2:
	.size	main, .Lfunc_end2-main
	.cfi_endproc

	.type	word,@object
	.data
	.globl	word
word:
	.asciz	"board\000\000"
	.size	word, 8

	.type	total,@object
	.section	.bss,#alloc,#write
	.globl	total
	.p2align	2
total:
	.word	0
	.size	total, 4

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
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	11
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
	.byte	4
	.byte	5
	.byte	3
	.word	word
	.byte	3
	.word	67
	.byte	4
	.word	74
	.byte	8
	.byte	0
	.byte	5
	.word	.Linfo_string4
	.byte	6
	.byte	1
	.byte	6
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string6
	.word	98

	.byte	1
	.byte	5
	.byte	5
	.byte	3
	.word	total
	.byte	5
	.word	.Linfo_string7
	.byte	5
	.byte	4
	.byte	7
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	7

	.word	98

	.byte	8
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string11
	.byte	1
	.byte	7
	.word	98
	.byte	0
	.byte	7
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	9

	.word	98

	.byte	8
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string11
	.byte	1
	.byte	9
	.word	98
	.byte	9
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string12
	.byte	1
	.byte	11
	.word	241
	.byte	9
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string13
	.byte	1
	.byte	12
	.word	98
	.byte	0
	.byte	7
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	17

	.word	98

	.byte	9
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string14
	.byte	1
	.byte	19
	.word	98
	.byte	0
	.byte	10
	.word	246
	.byte	11
	.word	67
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"lost.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"word"
.Linfo_string4:
	.asciz	"char"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"total"
.Linfo_string7:
	.asciz	"int"
.Linfo_string8:
	.asciz	"scale"
.Linfo_string9:
	.asciz	"step"
.Linfo_string10:
	.asciz	"main"
.Linfo_string11:
	.asciz	"n"
.Linfo_string12:
	.asciz	"name"
.Linfo_string13:
	.asciz	"got"
.Linfo_string14:
	.asciz	"i"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
