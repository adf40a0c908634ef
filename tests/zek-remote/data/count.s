	.text
	.file	"count.c"
	.file	1 "count.c"
	.globl	show
	.p2align	2
	.type	show,@function
show:
.Lfunc_begin0:
	.loc	1 11 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 12 17 prologue_end
	ld [%fp+-4], %i0
	.loc	1 12 3 is_stmt 0
	call putchar
	add %i0, 48, %o0
	.loc	1 13 3 is_stmt 1
	call putchar
	mov	10, %o0
	.loc	1 14 1
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	show, .Lfunc_end0-show
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 17 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp2:
	.loc	1 19 8 prologue_end
	ba .LBB1_1
	st %g0, [%fp+-8]
.LBB1_1:
.Ltmp3:
	.loc	1 19 15 is_stmt 0
	ld [%fp+-8], %i0
	.loc	1 19 19
	sethi %hi(limit), %i1
	ld [%i1+%lo(limit)], %i1
.Ltmp4:
	.loc	1 19 3
	cmp %i0, %i1
	bge	.LBB1_4
	nop
	ba .LBB1_2
	nop
.LBB1_2:
.Ltmp5:
	.loc	1 20 5 is_stmt 1
	call show
	ld [%fp+-8], %o0
	ba .LBB1_3
	nop
.LBB1_3:
	.loc	1 19 27
	ld [%fp+-8], %i0
	add %i0, 1, %i0
	.loc	1 19 3 is_stmt 0
	ba .LBB1_1
	st %i0, [%fp+-8]
.Ltmp6:
.LBB1_4:
	.loc	1 21 3 is_stmt 1
	ba .LBB1_5
	nop
.LBB1_5:
	.loc	1 21 10 is_stmt 0
	sethi %hi(spin), %i0
	ld [%i0+%lo(spin)], %i0
	.loc	1 21 3
	cmp %i0, 0
	be	.LBB1_7
	nop
	ba .LBB1_6
	nop
.LBB1_6:
	.loc	1 21 21
	sethi %hi(ticks), %i0
	ld [%i0+%lo(ticks)], %i1
	add %i1, 1, %i1
	.loc	1 21 3
	ba .LBB1_5
	st %i1, [%i0+%lo(ticks)]
.LBB1_7:
	.loc	1 22 3 is_stmt 1
	sethi %hi(.L.str), %i0
	call puts
	add %i0, %lo(.L.str), %o0
	.loc	1 23 3
	ret
	restore %g0, %g0, %o0
.Ltmp7:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

	.type	limit,@object
	.data
	.globl	limit
	.p2align	2
limit:
	.word	5
	.size	limit, 4

	.type	spin,@object
	.section	.bss,#alloc,#write
	.globl	spin
	.p2align	2
spin:
	.word	0
	.size	spin, 4

	.type	ticks,@object
	.globl	ticks
	.p2align	2
ticks:
	.word	0
	.size	ticks, 4

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"done"
	.size	.L.str, 5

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
	.byte	53
	.byte	0
	.byte	73
	.byte	19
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
	.byte	6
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
	.word	.Lfunc_end1-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	6
	.byte	5
	.byte	3
	.word	limit
	.byte	3
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string5
	.word	79

	.byte	1
	.byte	7
	.byte	5
	.byte	3
	.word	spin
	.byte	4
	.word	55
	.byte	2
	.word	.Linfo_string6
	.word	55

	.byte	1
	.byte	8
	.byte	5
	.byte	3
	.word	ticks
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.byte	1
	.byte	10


	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string9
	.byte	1
	.byte	10
	.word	55
	.byte	0
	.byte	7
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	16

	.word	55

	.byte	8
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string9
	.byte	1
	.byte	18
	.word	55
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"count.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"limit"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"spin"
.Linfo_string6:
	.asciz	"ticks"
.Linfo_string7:
	.asciz	"show"
.Linfo_string8:
	.asciz	"main"
.Linfo_string9:
	.asciz	"i"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
