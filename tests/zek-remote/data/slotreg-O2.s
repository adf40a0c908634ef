	.text
	.file	"slotreg.c"
	.file	1 "slotreg.c"
	.globl	ck
	.p2align	2
	.type	ck,@function
ck:
.Lfunc_begin0:
	.loc	1 7 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 7 43 prologue_end
	!APP
	!NO_APP
	.loc	1 7 78 is_stmt 0
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	ck, .Lfunc_end0-ck
	.cfi_endproc

	.globl	triple
	.p2align	2
	.type	triple,@function
triple:
.Lfunc_begin1:
	.loc	1 10 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 12 3 prologue_end
	call ck
	smul %i0, 3, %i1
.Ltmp3:
	.loc	1 13 8
	sethi %hi(seen), %i2
	.loc	1 14 15
	sll %i0, 2, %i0
.Ltmp4:
	.loc	1 13 8
	st %i1, [%i2+%lo(seen)]
	.loc	1 14 3
	ret
	restore
.Ltmp5:
.Lfunc_end1:
	.size	triple, .Lfunc_end1-triple
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin2:
	.loc	1 18 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp6:
	.loc	1 19 10 prologue_end
	call triple
	mov	14, %o0
.Ltmp7:
	.loc	1 0 10 is_stmt 0
	mov	1, %i0
	.loc	1 19 21
	cmp %o0, 56
	mov	%g0, %i2
	bne	.LBB2_2
	mov	%i0, %i1
	.loc	1 0 21
	mov	%i2, %i1
.LBB2_2:
	.loc	1 19 27
	sethi %hi(seen), %i3
	ld [%i3+%lo(seen)], %i3
	cmp %i3, 42
	bne	.LBB2_4
	nop
	.loc	1 0 27
	mov	%i2, %i0
.LBB2_4:
	.loc	1 19 27
	or %i1, %i0, %i0
	.loc	1 19 3
	ret
	restore
.Ltmp8:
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
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	1
	.byte	104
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
	.byte	0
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
	.byte	7


	.byte	5
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string6
	.byte	1
	.byte	9

	.word	55

	.byte	6
	.word	.Ldebug_loc0
	.word	.Linfo_string8
	.byte	1
	.byte	9
	.word	55
	.byte	7
	.byte	1
	.byte	105
	.word	.Linfo_string9
	.byte	1
	.byte	11
	.word	55
	.byte	8
	.word	62
	.word	.Ltmp3
	.byte	0
	.byte	5
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string7
	.byte	1
	.byte	17

	.word	55

	.byte	8
	.word	79
	.word	.Ltmp7
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"slotreg.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"seen"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"ck"
.Linfo_string6:
	.asciz	"triple"
.Linfo_string7:
	.asciz	"main"
.Linfo_string8:
	.asciz	"depth"
.Linfo_string9:
	.asciz	"here"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
