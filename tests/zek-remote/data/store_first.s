	.text
	.file	"store_first.c"
	.globl	early
	.p2align	2
	.type	early,@function
early:
.Lfunc_begin0:
	.file	1 "store_first.c"
	.loc	1 6 0
	.cfi_sections .debug_frame
	.cfi_startproc
	st %o0, [%sp+68]
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 7 10 prologue_end
	ld [%fp+-4], %i0
	.loc	1 7 12 is_stmt 0
	smul %i0, 100, %i0
	.loc	1 7 20
	ld [%fp+-8], %i1
	.loc	1 7 18
	add %i0, %i1, %i0
	.loc	1 7 3
	restore
	retl
	nop
.Ltmp1:
.Lfunc_end0:
	.size	early, .Lfunc_end0-early
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 11 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
	mov	11, %o0
	mov	22, %o1
.Ltmp2:
	.loc	1 12 10 prologue_end
	call early
	nop
	mov	%g0, %i0
	st %i0, [%fp+-12]
	mov	1, %i0
	.loc	1 12 24 is_stmt 0
	cmp %o0, 1122
	st %i0, [%fp+-8]
	bne	.LBB1_2
	nop
	.loc	1 0 24
	ld [%fp+-12], %i0
	st %i0, [%fp+-8]
.LBB1_2:
	.loc	1 12 24
	ld [%fp+-8], %i0
	.loc	1 12 3
	restore
	retl
	nop
.Ltmp3:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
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
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string3
	.byte	1
	.byte	5

	.word	109

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string6
	.byte	1
	.byte	5
	.word	109
	.byte	3
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string7
	.byte	1
	.byte	5
	.word	109
	.byte	0
	.byte	4
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string5
	.byte	1
	.byte	10

	.word	109

	.byte	5
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"store_first.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"early"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"main"
.Linfo_string6:
	.asciz	"a"
.Linfo_string7:
	.asciz	"b"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
