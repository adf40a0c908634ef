	.text
	.file	"outs.c"
	.file	1 "outs.c"
	.globl	clobber
	.p2align	2
	.type	clobber,@function
clobber:
.Lfunc_begin0:
	.loc	1 8 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 9 15 prologue_end
	sethi %hi(seen), %i1
	ld [%i1+%lo(seen)], %i2
	.loc	1 9 9 is_stmt 0
	smul %i0, 7, %i0
.Ltmp1:
	.loc	1 9 13
	add %i2, %i0, %i2
.Ltmp2:
	.loc	1 11 12 is_stmt 1
	add %i2, 1, %i0
	.loc	1 10 8
	st %i2, [%i1+%lo(seen)]
	.loc	1 11 3
	ret
	restore
.Ltmp3:
.Lfunc_end0:
	.size	clobber, .Lfunc_end0-clobber
	.cfi_endproc

	.globl	pass
	.p2align	2
	.type	pass,@function
pass:
.Lfunc_begin1:
	.loc	1 15 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp4:
	.loc	1 16 19 prologue_end
	sethi %hi(seen), %i1
	ld [%i1+%lo(seen)], %i1
	.loc	1 16 13 is_stmt 0
	smul %i0, 3, %i0
.Ltmp5:
	.loc	1 17 10 is_stmt 1
	call clobber
	add %i1, %i0, %o0
.Ltmp6:
	.loc	1 17 3 is_stmt 0
	ret
	restore %o0, 2, %o0
.Ltmp7:
.Lfunc_end1:
	.size	pass, .Lfunc_end1-pass
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin2:
	.loc	1 21 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp8:
	.loc	1 22 10 prologue_end
	call pass
	mov	5, %o0
.Ltmp9:
	.loc	1 22 18 is_stmt 0
	cmp %o0, 108
	bne	.LBB2_1
	nop
	.loc	1 22 3
	ret
	restore %g0, %g0, %o0
.LBB2_1:
	ret
	restore %g0, 1, %o0
.Ltmp10:
.Lfunc_end2:
	.size	main, .Lfunc_end2-main
	.cfi_endproc

	.type	seen,@object
	.section	.bss,#alloc,#write
	.globl	seen
	.p2align	2
seen:
	.word	0
	.size	seen, 4

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp2-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp5-.Lfunc_begin0
	.word	.Ltmp6-.Lfunc_begin0
	.half	1
	.byte	88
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
	.byte	53
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	4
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
	.byte	5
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
	.byte	6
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
	.word	.Lfunc_end2-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	5
	.byte	5
	.byte	3
	.word	seen
	.byte	3
	.word	60
	.byte	4
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string5
	.byte	1
	.byte	7

	.word	60

	.byte	6
	.word	.Ldebug_loc0
	.word	.Linfo_string8
	.byte	1
	.byte	7
	.word	60
	.byte	0
	.byte	5
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string6
	.byte	1
	.byte	14

	.word	60

	.byte	6
	.word	.Ldebug_loc1
	.word	.Linfo_string9
	.byte	1
	.byte	14
	.word	60
	.byte	7
	.word	.Ldebug_loc2
	.word	.Linfo_string10
	.byte	1
	.byte	16
	.word	60
	.byte	8
	.word	67
	.word	.Ltmp6
	.byte	0
	.byte	5
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string7
	.byte	1
	.byte	20

	.word	60

	.byte	8
	.word	104
	.word	.Ltmp9
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"outs.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"seen"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"clobber"
.Linfo_string6:
	.asciz	"pass"
.Linfo_string7:
	.asciz	"main"
.Linfo_string8:
	.asciz	"x"
.Linfo_string9:
	.asciz	"n"
.Linfo_string10:
	.asciz	"k"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
