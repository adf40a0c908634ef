	.text
	.file	"mixed.c"
	.file	1 "mixed.c"
	.section	.text.mix,#alloc,#execinstr
	.globl	mix
	.p2align	2
	.type	mix,@function
mix:
.Lfunc_begin0:
	.loc	1 10 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 11 12 prologue_end
	smul %i0, 3, %i0
.Ltmp1:
	umul %i1, 3, %i1
.Ltmp2:
	rd %y, %i3
	add %i3, %i0, %i0
.Ltmp3:
	.file	2 "./helpers.h"
	.loc	2 2 73
	srl %i2, 27, %i3
	sll %i2, 5, %i2
.Ltmp4:
	or %i2, %i3, %i2
.Ltmp5:
	.loc	1 11 16
	addcc %i1, %i2, %i1
	addxcc %i0, 0, %i0
	.loc	1 11 3 is_stmt 0
	ret
	restore
.Ltmp6:
.Lfunc_end0:
	.size	mix, .Lfunc_end0-mix
	.cfi_endproc

	.section	.text.depth,#alloc,#execinstr
	.globl	depth
	.p2align	2
	.type	depth,@function
depth:
.Lfunc_begin1:
	.loc	1 14 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp7:
	.loc	1 14 27 prologue_end
	cmp %i0, 0
	bg	.LBB1_2
	nop
.Ltmp8:
	.loc	1 0 27 is_stmt 0
	mov	%g0, %i0
.Ltmp9:
.LBB1_2:
	.loc	1 14 20
	ret
	restore
.Ltmp10:
.Lfunc_end1:
	.size	depth, .Lfunc_end1-depth
	.cfi_endproc

	.section	.text.distance2,#alloc,#execinstr
	.globl	distance2
	.p2align	2
	.type	distance2,@function
distance2:
.Lfunc_begin2:
	.loc	1 16 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp11:
	.loc	1 17 14 prologue_end
	ld [%i0], %i1
	.loc	1 17 35 is_stmt 0
	ld [%i0+4], %i0
.Ltmp12:
	.loc	1 17 16
	add %i1, -3, %i1
.Ltmp13:
	.loc	1 17 37
	add %i0, -4, %i0
.Ltmp14:
	.loc	1 18 13 is_stmt 1
	smul %i1, %i1, %i1
.Ltmp15:
	.loc	1 18 23 is_stmt 0
	smul %i0, %i0, %i0
.Ltmp16:
	.loc	1 18 3
	ret
	restore %i0, %i1, %o0
.Ltmp17:
.Lfunc_end2:
	.size	distance2, .Lfunc_end2-distance2
	.cfi_endproc

	.section	.debug_loc
.Ldebug_loc0:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc1:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp2-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc2:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc3:
	.word	-1
	.word	.Lfunc_begin1
	.word	.Lfunc_begin1-.Lfunc_begin1
	.word	.Ltmp9-.Lfunc_begin1
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc4:
	.word	-1
	.word	.Lfunc_begin2
	.word	.Lfunc_begin2-.Lfunc_begin2
	.word	.Ltmp12-.Lfunc_begin2
	.half	2
	.byte	136
	.byte	0
	.word	0
	.word	0
.Ldebug_loc5:
	.word	-1
	.word	.Lfunc_begin2
	.word	.Ltmp13-.Lfunc_begin2
	.word	.Ltmp15-.Lfunc_begin2
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc6:
	.word	-1
	.word	.Lfunc_begin2
	.word	.Ltmp14-.Lfunc_begin2
	.word	.Ltmp16-.Lfunc_begin2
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
	.byte	85
	.byte	23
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
	.byte	0
	.byte	0
	.byte	3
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
	.byte	4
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
	.byte	46
	.byte	1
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
	.byte	32
	.byte	11
	.byte	0
	.byte	0
	.byte	7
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
	.byte	8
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
	.byte	9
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
	.byte	10
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	11
	.byte	5
	.byte	0
	.byte	2
	.byte	23
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	5
	.byte	0
	.byte	28
	.byte	15
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	13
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
	.word	0
	.word	.Ldebug_ranges0
	.byte	2
	.word	.Linfo_string3
	.word	49
	.byte	1
	.byte	8
	.byte	3
	.word	.Linfo_string7
	.byte	8
	.byte	1
	.byte	4
	.byte	4
	.word	.Linfo_string4
	.word	82
	.byte	1
	.byte	5
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	82
	.byte	1
	.byte	5
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	6
	.word	.Linfo_string8
	.byte	2
	.byte	2

	.word	124
	.byte	1
	.byte	7
	.word	.Linfo_string10
	.byte	2
	.byte	2
	.word	124
	.byte	7
	.word	.Linfo_string11
	.byte	2
	.byte	2
	.word	124
	.byte	0
	.byte	5
	.word	.Linfo_string9
	.byte	7
	.byte	4
	.byte	8
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string12
	.byte	1
	.byte	10

	.word	319

	.byte	9
	.word	.Ldebug_loc1
	.word	.Linfo_string17
	.byte	1
	.byte	10
	.word	319
	.byte	9
	.word	.Ldebug_loc0
	.word	.Linfo_string16
	.byte	1
	.byte	10
	.word	124
	.byte	10
	.word	89
	.word	.Ltmp3
	.word	.Ltmp5-.Ltmp3
	.byte	1
	.byte	11
	.byte	18
	.byte	11
	.word	.Ldebug_loc2
	.word	101
	.byte	12
	.byte	5
	.word	112
	.byte	0
	.byte	0
	.byte	8
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string14
	.byte	1
	.byte	14

	.word	82

	.byte	9
	.word	.Ldebug_loc3
	.word	.Linfo_string11
	.byte	1
	.byte	14
	.word	82
	.byte	0
	.byte	8
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string15
	.byte	1
	.byte	16

	.word	82

	.byte	9
	.word	.Ldebug_loc4
	.word	.Linfo_string18
	.byte	1
	.byte	16
	.word	49
	.byte	13
	.word	.Ldebug_loc5
	.word	.Linfo_string19
	.byte	1
	.byte	17
	.word	82
	.byte	13
	.word	.Ldebug_loc6
	.word	.Linfo_string20
	.byte	1
	.byte	17
	.word	82
	.byte	0
	.byte	5
	.word	.Linfo_string13
	.byte	7
	.byte	8
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Lfunc_begin0
	.word	.Lfunc_end0
	.word	.Lfunc_begin1
	.word	.Lfunc_end1
	.word	.Lfunc_begin2
	.word	.Lfunc_end2
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"mixed.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"origin"
.Linfo_string4:
	.asciz	"x"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"y"
.Linfo_string7:
	.asciz	"point"
.Linfo_string8:
	.asciz	"rotate"
.Linfo_string9:
	.asciz	"unsigned int"
.Linfo_string10:
	.asciz	"v"
.Linfo_string11:
	.asciz	"n"
.Linfo_string12:
	.asciz	"mix"
.Linfo_string13:
	.asciz	"unsigned long long"
.Linfo_string14:
	.asciz	"depth"
.Linfo_string15:
	.asciz	"distance2"
.Linfo_string16:
	.asciz	"b"
.Linfo_string17:
	.asciz	"a"
.Linfo_string18:
	.asciz	"p"
.Linfo_string19:
	.asciz	"dx"
.Linfo_string20:
	.asciz	"dy"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
