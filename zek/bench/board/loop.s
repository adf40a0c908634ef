	.text
	.file	"loop.c"
	.file	1 "loop.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 8 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp0:
	.loc	1 10 8 prologue_end
	ba .LBB0_1
	st %g0, [%fp+-8]
.LBB0_1:
.Ltmp1:
	.loc	1 10 15 is_stmt 0
	ld [%fp+-8], %i0
	.loc	1 10 19
	sethi %hi(limit), %i1
	ld [%i1+%lo(limit)], %i1
.Ltmp2:
	.loc	1 10 3
	cmp %i0, %i1
	bge	.LBB0_4
	nop
	ba .LBB0_2
	nop
.LBB0_2:
.Ltmp3:
	.loc	1 10 41
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i1
	.loc	1 10 49
	add %i1, 1, %i1
	.loc	1 10 31
	ba .LBB0_3
	st %i1, [%i0+%lo(counter)]
.LBB0_3:
	.loc	1 10 27
	ld [%fp+-8], %i0
	add %i0, 1, %i0
	.loc	1 10 3
	ba .LBB0_1
	st %i0, [%fp+-8]
.Ltmp4:
.LBB0_4:
	.loc	1 11 8 is_stmt 1
	ba .LBB0_5
	st %g0, [%fp+-8]
.LBB0_5:
.Ltmp5:
	.loc	1 11 15 is_stmt 0
	ld [%fp+-8], %i0
	.loc	1 11 19
	sethi %hi(limit), %i1
	ld [%i1+%lo(limit)], %i1
.Ltmp6:
	.loc	1 11 3
	cmp %i0, %i1
	bge	.LBB0_8
	nop
	ba .LBB0_6
	nop
.LBB0_6:
.Ltmp7:
	.loc	1 12 15 is_stmt 1
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i1
	.loc	1 12 23 is_stmt 0
	add %i1, 1, %i1
	.loc	1 12 5
	ba .LBB0_7
	st %i1, [%i0+%lo(counter)]
.LBB0_7:
	.loc	1 11 27 is_stmt 1
	ld [%fp+-8], %i0
	add %i0, 1, %i0
	.loc	1 11 3 is_stmt 0
	ba .LBB0_5
	st %i0, [%fp+-8]
.Ltmp8:
.LBB0_8:
	.loc	1 13 10 is_stmt 1
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i1
	mov	%g0, %i0
	st %i0, [%fp+-16]
	mov	1, %i0
	.loc	1 13 18 is_stmt 0
	cmp %i1, 0
	be	.LBB0_10
	st %i0, [%fp+-12]
	.loc	1 0 18
	ld [%fp+-16], %i0
	st %i0, [%fp+-12]
.LBB0_10:
	.loc	1 13 18
	ld [%fp+-12], %i0
	.loc	1 13 3
	ret
	restore
.Ltmp9:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.type	limit,@object
	.data
	.globl	limit
	.p2align	2
limit:
	.word	10000
	.size	limit, 4

	.type	counter,@object
	.section	.bss,#alloc,#write
	.globl	counter
	.p2align	2
counter:
	.word	0
	.size	counter, 4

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
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	5
	.byte	5
	.byte	3
	.word	limit
	.byte	3
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string5
	.word	55

	.byte	1
	.byte	4
	.byte	5
	.byte	3
	.word	counter
	.byte	4
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	1
	.byte	7

	.word	55

	.byte	5
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string7
	.byte	1
	.byte	9
	.word	55
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"loop.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"limit"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"counter"
.Linfo_string6:
	.asciz	"main"
.Linfo_string7:
	.asciz	"i"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
