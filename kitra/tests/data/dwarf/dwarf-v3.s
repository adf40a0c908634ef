	.text
	.file	"dwarf-sample.c"
	.globl	sum
	.p2align	2
	.type	sum,@function
sum:
.Lfunc_begin0:
	.file	1 "dwarf-sample.c"
	.loc	1 10 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 12 3 prologue_end
	cmp %i1, 1
.Ltmp1:
	bl	.LBB0_1
	nop
.Ltmp2:
	add %i0, 4, %i2
	mov	%g0, %i0
.Ltmp3:
.LBB0_4:
	.loc	1 13 25
	ld [%i2+-4], %i3
	.loc	1 13 35 is_stmt 0
	ld [%i2], %i4
.Ltmp4:
	.loc	1 8 36 is_stmt 1
	smul %i3, 3, %i3
.Ltmp5:
	.loc	1 13 28
	add %i4, %i0, %i0
.Ltmp6:
	.loc	1 13 11 is_stmt 0
	add %i0, %i3, %i0
.Ltmp7:
	.loc	1 12 21 is_stmt 1
	add %i1, -1, %i1
.Ltmp8:
	.loc	1 12 3 is_stmt 0
	cmp %i1, 0
	bne	.LBB0_4
	add %i2, 8, %i2
.Ltmp9:
	.loc	1 14 3 is_stmt 1
	ret
	restore
.Ltmp10:
.LBB0_1:
	ret
	restore %g0, %g0, %o0
.Ltmp11:
.Lfunc_end0:
	.size	sum, .Lfunc_end0-sum
	.cfi_endproc

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	1
	.byte	105
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	2
	.byte	17
	.byte	0
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	2
	.byte	17
	.byte	0
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp6-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	2
	.byte	17
	.byte	0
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
	.byte	6
	.byte	27
	.byte	14
	.byte	17
	.byte	1
	.byte	18
	.byte	1
	.byte	0
	.byte	0
	.byte	2
	.byte	46
	.byte	1
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	39
	.byte	12
	.byte	73
	.byte	19
	.byte	32
	.byte	11
	.byte	0
	.byte	0
	.byte	3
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
	.byte	1
	.byte	64
	.byte	10
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	39
	.byte	12
	.byte	73
	.byte	19
	.byte	63
	.byte	12
	.byte	0
	.byte	0
	.byte	6
	.byte	5
	.byte	0
	.byte	2
	.byte	6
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
	.byte	6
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
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	1
	.byte	0
	.byte	0
	.byte	9
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	18
	.byte	1
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	10
	.byte	5
	.byte	0
	.byte	2
	.byte	10
	.byte	49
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
	.byte	13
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
	.byte	15
	.byte	0
	.byte	0
	.byte	0
	.section	.debug_info
.Lcu_begin0:
	.word	.Ldebug_info_end0-.Ldebug_info_start0
.Ldebug_info_start0:
	.half	3
	.word	.debug_abbrev
	.byte	4
	.byte	1
	.word	.Linfo_string0
	.half	12
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0
	.byte	2
	.word	.Linfo_string3
	.byte	1
	.byte	8
	.byte	1
	.word	63
	.byte	1
	.byte	3
	.word	.Linfo_string5
	.byte	1
	.byte	8
	.word	63
	.byte	0
	.byte	4
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	1
	.byte	10
	.byte	1
	.word	63
	.byte	1
	.byte	6
	.word	.Ldebug_loc0
	.word	.Linfo_string7
	.byte	1
	.byte	10
	.word	188
	.byte	6
	.word	.Ldebug_loc1
	.word	.Linfo_string11
	.byte	1
	.byte	10
	.word	63
	.byte	7
	.word	.Ldebug_loc3
	.word	.Linfo_string13
	.byte	1
	.byte	11
	.word	63
	.byte	8
	.word	.Ltmp0
	.word	.Ltmp9
	.byte	7
	.word	.Ldebug_loc2
	.word	.Linfo_string12
	.byte	1
	.byte	12
	.word	63
	.byte	9
	.word	38
	.word	.Ltmp4
	.word	.Ltmp5
	.byte	1
	.byte	13
	.byte	14
	.byte	10
	.byte	1
	.byte	107
	.word	51
	.byte	0
	.byte	0
	.byte	0
	.byte	11
	.word	193
	.byte	12
	.word	.Linfo_string10
	.byte	8
	.byte	1
	.byte	3
	.byte	13
	.word	.Linfo_string8
	.word	63
	.byte	1
	.byte	4
	.byte	0
	.byte	13
	.word	.Linfo_string9
	.word	63
	.byte	1
	.byte	5
	.byte	4
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"dwarf-sample.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"scale"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"v"
.Linfo_string6:
	.asciz	"sum"
.Linfo_string7:
	.asciz	"p"
.Linfo_string8:
	.asciz	"x"
.Linfo_string9:
	.asciz	"y"
.Linfo_string10:
	.asciz	"point"
.Linfo_string11:
	.asciz	"n"
.Linfo_string12:
	.asciz	"i"
.Linfo_string13:
	.asciz	"total"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
