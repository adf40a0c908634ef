	.text
	.file	"pg.c"
	.globl	leaf
	.p2align	2
	.type	leaf,@function
leaf:
.Lfunc_begin0:
	.file	1 "./pg.c"
	.loc	1 3 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 3 0 prologue_end
	call mcount
	nop
	st %i0, [%fp+-4]
	.loc	1 3 26 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 3 19
	ret
	restore %i0, 1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	leaf, .Lfunc_end0-leaf
	.cfi_endproc

	.globl	mid
	.p2align	2
	.type	mid,@function
mid:
.Lfunc_begin1:
	.loc	1 4 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 4 0 prologue_end
	call mcount
	nop
	st %i0, [%fp+-4]
	.loc	1 4 25 is_stmt 0
	call leaf
	ld [%fp+-4], %o0
	.loc	1 4 40
	st %o0, [%fp+-8]
	ld [%fp+-4], %i0
	.loc	1 4 35
	call leaf
	add %i0, 1, %o0
	mov	%o0, %i0
	.loc	1 4 33
	ld [%fp+-8], %o0
	.loc	1 4 18
	ret
	restore %o0, %i0, %o0
.Ltmp3:
.Lfunc_end1:
	.size	mid, .Lfunc_end1-mid
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin2:
	.loc	1 5 0 is_stmt 1
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp4:
	.loc	1 5 0 prologue_end
	call mcount
	nop
	st %g0, [%fp+-4]
	.loc	1 5 22 is_stmt 0
	st %g0, [%fp+-8]
.Ltmp5:
	.loc	1 5 34
	ba .LBB2_1
	st %g0, [%fp+-12]
.LBB2_1:
.Ltmp6:
	.loc	1 5 45
	ld [%fp+-12], %i0
.Ltmp7:
	.loc	1 5 29
	cmp %i0, 2
	bg	.LBB2_4
	nop
	ba .LBB2_2
	nop
.LBB2_2:
.Ltmp8:
	.loc	1 5 62
	call mid
	ld [%fp+-12], %o0
	.loc	1 5 59
	ld [%fp+-8], %i0
	add %i0, %o0, %i0
	.loc	1 5 57
	ba .LBB2_3
	st %i0, [%fp+-8]
.LBB2_3:
	.loc	1 5 53
	ld [%fp+-12], %i0
	add %i0, 1, %i0
	.loc	1 5 29
	ba .LBB2_1
	st %i0, [%fp+-12]
.Ltmp9:
.LBB2_4:
	.loc	1 5 77
	ld [%fp+-8], %i1
	mov	%g0, %i0
	st %i0, [%fp+-20]
	mov	1, %i0
	.loc	1 5 79
	cmp %i1, 0
	be	.LBB2_6
	st %i0, [%fp+-16]
	.loc	1 0 79
	ld [%fp+-20], %i0
	st %i0, [%fp+-16]
.LBB2_6:
	.loc	1 5 79
	ld [%fp+-16], %i0
	.loc	1 5 70
	ret
	restore
.Ltmp10:
.Lfunc_end2:
	.size	main, .Lfunc_end2-main
	.cfi_endproc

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
	.byte	5
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	6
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
	.word	.Lfunc_end2-.Lfunc_begin0
	.byte	2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string3
	.byte	1
	.byte	3

	.word	170

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string7
	.byte	1
	.byte	3
	.word	170
	.byte	0
	.byte	2
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string5
	.byte	1
	.byte	4

	.word	170

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string7
	.byte	1
	.byte	4
	.word	170
	.byte	0
	.byte	2
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	1
	.byte	5

	.word	170

	.byte	4
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string8
	.byte	1
	.byte	5
	.word	170
	.byte	5
	.word	.Ltmp5
	.word	.Ltmp9-.Ltmp5
	.byte	4
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string9
	.byte	1
	.byte	5
	.word	170
	.byte	0
	.byte	0
	.byte	6
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"pg.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"leaf"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"mid"
.Linfo_string6:
	.asciz	"main"
.Linfo_string7:
	.asciz	"x"
.Linfo_string8:
	.asciz	"s"
.Linfo_string9:
	.asciz	"i"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
