	.text
	.file	"dispatch.c"
	.file	1 "dispatch.c"
	.p2align	2
	.type	twice,@function
twice:
.Lfunc_begin0:
	.loc	1 2 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 2 36 prologue_end
	sll %i0, 1, %i0
.Ltmp1:
	.loc	1 2 27 is_stmt 0
	ret
	restore
.Ltmp2:
.Lfunc_end0:
	.size	twice, .Lfunc_end0-twice
	.cfi_endproc

	.p2align	2
	.type	negate,@function
negate:
.Lfunc_begin1:
	.loc	1 3 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%g0, %i1
.Ltmp3:
	.loc	1 3 35 prologue_end
	sub %i1, %i0, %i0
.Ltmp4:
	.loc	1 3 28 is_stmt 0
	ret
	restore
.Ltmp5:
.Lfunc_end1:
	.size	negate, .Lfunc_end1-negate
	.cfi_endproc

	.globl	classify
	.p2align	2
	.type	classify,@function
classify:
.Lfunc_begin2:
	.loc	1 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp6:
	.loc	1 8 3 prologue_end
	cmp %i0, 2
	bg	.LBB2_6
	nop
.Ltmp7:
	cmp %i0, 0
	be	.LBB2_2
	nop
.Ltmp8:
	cmp %i0, 1
	be	.LBB2_10
	nop
.Ltmp9:
	cmp %i0, 2
	bne	.LBB2_13
	nop
.Ltmp10:
	.loc	1 17 1
	ret
	restore %g0, 32, %o0
.Ltmp11:
.LBB2_6:
	.loc	1 8 3
	cmp %i0, 3
	be	.LBB2_11
	nop
.Ltmp12:
	cmp %i0, 4
	be	.LBB2_12
	nop
.Ltmp13:
	cmp %i0, 5
	bne	.LBB2_13
	nop
.Ltmp14:
	.loc	1 17 1
	ret
	restore %g0, 65, %o0
.Ltmp15:
.LBB2_2:
	ret
	restore %g0, 10, %o0
.Ltmp16:
.LBB2_10:
	ret
	restore %g0, 21, %o0
.Ltmp17:
.LBB2_11:
	ret
	restore %g0, 43, %o0
.Ltmp18:
.LBB2_12:
	ret
	restore %g0, 54, %o0
.Ltmp19:
.LBB2_13:
	ret
	restore %g0, -1, %o0
.Ltmp20:
.Lfunc_end2:
	.size	classify, .Lfunc_end2-classify
	.cfi_endproc

	.globl	apply
	.p2align	2
	.type	apply,@function
apply:
.Lfunc_begin3:
	.loc	1 19 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp21:
	.loc	1 19 55 prologue_end
	and %i0, 1, %i0
.Ltmp22:
	.loc	1 19 38 is_stmt 0
	sethi %hi(operations), %i2
	add %i2, %lo(operations), %i2
	sll %i0, 2, %i0
	ld [%i2+%i0], %i0
	call %i0
	mov	%i1, %o0
.Ltmp23:
	.loc	1 19 31
	ret
	restore %g0, %o0, %o0
.Ltmp24:
.Lfunc_end3:
	.size	apply, .Lfunc_end3-apply
	.cfi_endproc

	.type	operations,@object
	.section	.rodata,#alloc
	.globl	operations
	.p2align	2
operations:
	.word	twice
	.word	negate
	.size	operations, 8

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Lfunc_begin3-.Lfunc_begin0
	.word	.Ltmp22-.Lfunc_begin0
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
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	6
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	7
	.byte	21
	.byte	1
	.byte	73
	.byte	19
	.byte	39
	.byte	25
	.byte	0
	.byte	0
	.byte	8
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	9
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
	.byte	10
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
	.byte	11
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
	.byte	0
	.byte	0
	.byte	12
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
	.byte	13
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
	.byte	14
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
	.byte	15
	.ascii	"\211\202\001"
	.byte	0
	.ascii	"\223B"
	.byte	24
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
	.word	.Lfunc_end3-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	5
	.byte	5
	.byte	3
	.word	operations
	.byte	3
	.word	67
	.byte	4
	.word	95
	.byte	2
	.byte	0
	.byte	5
	.word	72
	.byte	6
	.word	77
	.byte	7
	.word	88

	.byte	8
	.word	88
	.byte	0
	.byte	9
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	10
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	11
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string6
	.byte	1
	.byte	2

	.word	88
	.byte	12
	.word	.Ldebug_loc0
	.word	.Linfo_string10
	.byte	1
	.byte	2
	.word	88
	.byte	0
	.byte	11
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string7
	.byte	1
	.byte	3

	.word	88
	.byte	12
	.word	.Ldebug_loc1
	.word	.Linfo_string10
	.byte	1
	.byte	3
	.word	88
	.byte	0
	.byte	13
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string8
	.byte	1
	.byte	7

	.word	88

	.byte	14
	.byte	1
	.byte	104
	.word	.Linfo_string11
	.byte	1
	.byte	7
	.word	88
	.byte	0
	.byte	13
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.word	.Linfo_string9
	.byte	1
	.byte	19

	.word	88

	.byte	12
	.word	.Ldebug_loc2
	.word	.Linfo_string12
	.byte	1
	.byte	19
	.word	88
	.byte	14
	.byte	1
	.byte	105
	.word	.Linfo_string10
	.byte	1
	.byte	19
	.word	88
	.byte	15
	.byte	1
	.byte	104
	.word	.Ltmp23
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"dispatch.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"operations"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"twice"
.Linfo_string7:
	.asciz	"negate"
.Linfo_string8:
	.asciz	"classify"
.Linfo_string9:
	.asciz	"apply"
.Linfo_string10:
	.asciz	"x"
.Linfo_string11:
	.asciz	"c"
.Linfo_string12:
	.asciz	"which"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
