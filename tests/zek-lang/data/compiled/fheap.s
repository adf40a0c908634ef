	.text
	.file	"fheap.c"
	.file	1 "./fheap.c"
	.globl	malloc
	.p2align	2
	.type	malloc,@function
malloc:
.Lfunc_begin0:
	.loc	1 6 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
.Ltmp0:
	.loc	1 7 26 prologue_end
	sethi %hi(heap_used), %i0
	ld [%i0+%lo(heap_used)], %i0
	.loc	1 7 36 is_stmt 0
	add %i0, 7, %i0
	.loc	1 7 41
	and %i0, -8, %i0
	.loc	1 7 17
	st %i0, [%fp+-12]
.Ltmp1:
	.loc	1 8 7 is_stmt 1
	ld [%fp+-8], %i0
	.loc	1 8 28 is_stmt 0
	ld [%fp+-12], %i2
	mov	256, %i1
	.loc	1 8 26
	sub %i1, %i2, %i1
.Ltmp2:
	.loc	1 8 7
	cmp %i0, %i1
	bleu	.LBB0_2
	nop
	ba .LBB0_1
	nop
.LBB0_1:
.Ltmp3:
	.loc	1 8 35
	ba .LBB0_3
	st %g0, [%fp+-4]
.Ltmp4:
.LBB0_2:
	.loc	1 9 15 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 9 23 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 9 21
	add %i0, %i1, %i1
	.loc	1 9 13
	sethi %hi(heap_used), %i0
	st %i1, [%i0+%lo(heap_used)]
	.loc	1 10 17 is_stmt 1
	ld [%fp+-12], %i1
	.loc	1 10 15 is_stmt 0
	sethi %hi(heap), %i0
	add %i0, %lo(heap), %i0
	add %i0, %i1, %i0
	.loc	1 10 3
	ba .LBB0_3
	st %i0, [%fp+-4]
.LBB0_3:
	.loc	1 11 1 is_stmt 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp5:
.Lfunc_end0:
	.size	malloc, .Lfunc_end0-malloc
	.cfi_endproc

	.type	heap_used,@object
	.local	heap_used
	.comm	heap_used,4,4
	.type	heap,@object
	.local	heap
	.comm	heap,256,8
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
	.byte	11
	.byte	15
	.byte	0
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
	.word	56
	.byte	1
	.byte	3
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
	.byte	4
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
	.byte	6

	.word	157

	.byte	9
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string9
	.byte	1
	.byte	6
	.word	100
	.byte	10
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string10
	.byte	1
	.byte	7
	.word	100
	.byte	0
	.byte	11
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"fheap.c"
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
	.asciz	"malloc"
.Linfo_string9:
	.asciz	"size"
.Linfo_string10:
	.asciz	"start"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
