	.text
	.file	"u4.cc"
	.file	1 "././shapes.h"
	.file	2 "./u4.cc"
	.section	.text._ZN3geo4deep4tsumIsEET_S2_S2_,#alloc,#execinstr
	.weak	_ZN3geo4deep4tsumIsEET_S2_S2_
	.p2align	2
	.type	_ZN3geo4deep4tsumIsEET_S2_S2_,@function
_ZN3geo4deep4tsumIsEET_S2_S2_:
.Lfunc_begin0:
	.loc	1 23 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 23 55 prologue_end
	sll %i1, 1, %i1
.Ltmp1:
	.loc	1 23 51 is_stmt 0
	add %i1, %i0, %i0
.Ltmp2:
	.loc	1 23 42
	sll %i0, 16, %i0
	sra %i0, 16, %i0
	ret
	restore
.Ltmp3:
.Lfunc_end0:
	.size	_ZN3geo4deep4tsumIsEET_S2_S2_, .Lfunc_end0-_ZN3geo4deep4tsumIsEET_S2_S2_
	.cfi_endproc

	.section	.text._ZNK3geo5Shape4areaEv,#alloc,#execinstr
	.weak	_ZNK3geo5Shape4areaEv
	.p2align	2
	.type	_ZNK3geo5Shape4areaEv,@function
_ZNK3geo5Shape4areaEv:
.Lfunc_begin1:
	.loc	1 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp4:
	.loc	1 7 29 prologue_end
	ld [%i0], %i1
	.loc	1 7 33 is_stmt 0
	ld [%i0+4], %i0
.Ltmp5:
	.loc	1 7 31
	smul %i0, %i1, %i0
	.loc	1 7 22
	ret
	restore
.Ltmp6:
.Lfunc_end1:
	.size	_ZNK3geo5Shape4areaEv, .Lfunc_end1-_ZNK3geo5Shape4areaEv
	.cfi_endproc

	.text
	.globl	_Z4areai
	.p2align	2
	.type	_Z4areai,@function
_Z4areai:
.Lfunc_begin2:
	.loc	2 6 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp7:
	.loc	2 6 34 prologue_end
	smul %i0, %i0, %i0
.Ltmp8:
	.loc	2 6 22 is_stmt 0
	ret
	restore
.Ltmp9:
.Lfunc_end2:
	.size	_Z4areai, .Lfunc_end2-_Z4areai
	.cfi_endproc

	.globl	_Z11unit4_entryi
	.p2align	2
	.type	_Z11unit4_entryi,@function
_Z11unit4_entryi:
.Lfunc_begin3:
	.loc	2 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp10:
	.loc	2 8 18 prologue_end
	st %i0, [%fp+-8]
	add %fp, -8, %i1
	or %i1, 4, %i2
	.loc	2 8 24 is_stmt 0
	add %i0, 1, %i3
	.loc	2 8 18
	st %i3, [%i2]
	.loc	2 9 14 is_stmt 1
	sethi %hi(g_area), %i2
	add %i2, %lo(g_area), %i3
	ld [%i2+%lo(g_area)], %i2
	ld [%i3+4], %i3
	.loc	2 9 10 is_stmt 0
	call %i2
	add %i1, %i3, %o0
.Ltmp11:
	.loc	2 6 34 is_stmt 1
	smul %i0, %i0, %i0
.Ltmp12:
	.loc	2 9 3
	ret
	restore %o0, %i0, %o0
.Ltmp13:
.Lfunc_end3:
	.size	_Z11unit4_entryi, .Lfunc_end3-_Z11unit4_entryi
	.cfi_endproc

	.type	g_area,@object
	.data
	.globl	g_area
	.p2align	3
g_area:
	.word	_ZNK3geo5Shape4areaEv
	.word	0
	.size	g_area, 8

	.section	.debug_loc
.Ldebug_loc0:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp2-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc1:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc2:
	.word	-1
	.word	.Lfunc_begin1
	.word	.Lfunc_begin1-.Lfunc_begin1
	.word	.Ltmp5-.Lfunc_begin1
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc3:
	.word	-1
	.word	.Lfunc_begin2
	.word	.Lfunc_begin2-.Lfunc_begin2
	.word	.Ltmp8-.Lfunc_begin2
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc4:
	.word	-1
	.word	.Lfunc_begin2
	.word	.Lfunc_begin3-.Lfunc_begin2
	.word	.Ltmp12-.Lfunc_begin2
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
	.byte	31
	.byte	0
	.byte	73
	.byte	19
	.byte	29
	.byte	19
	.byte	0
	.byte	0
	.byte	5
	.byte	21
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	6
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	7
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
	.byte	8
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	9
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	10
	.byte	57
	.byte	1
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	11
	.byte	19
	.byte	1
	.byte	54
	.byte	11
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
	.byte	12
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
	.byte	13
	.byte	46
	.byte	1
	.byte	110
	.byte	14
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	60
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	14
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	15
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
	.byte	110
	.byte	14
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	16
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
	.byte	17
	.byte	47
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	18
	.byte	46
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	100
	.byte	19
	.ascii	"\227B"
	.byte	25
	.byte	71
	.byte	19
	.byte	0
	.byte	0
	.byte	19
	.byte	5
	.byte	0
	.byte	2
	.byte	23
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	20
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
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	21
	.byte	5
	.byte	0
	.byte	2
	.byte	23
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	22
	.byte	46
	.byte	1
	.byte	110
	.byte	14
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	32
	.byte	11
	.byte	0
	.byte	0
	.byte	23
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
	.byte	24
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
	.byte	25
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
	.byte	26
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	27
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
	.half	33
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	0
	.word	.Ldebug_ranges0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	2
	.byte	5
	.byte	5
	.byte	3
	.word	g_area
	.byte	3
	.word	60
	.byte	4
	.word	69
	.word	102
	.byte	5
	.word	80
	.byte	6
	.word	87

	.byte	0
	.byte	7
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	8
	.word	92
	.byte	9
	.word	102
	.byte	10
	.word	.Linfo_string5
	.byte	11
	.byte	5
	.word	.Linfo_string13
	.byte	8
	.byte	1
	.byte	5
	.byte	12
	.word	.Linfo_string6
	.word	80
	.byte	1
	.byte	6
	.byte	0
	.byte	12
	.word	.Linfo_string7
	.word	80
	.byte	1
	.byte	6
	.byte	4
	.byte	13
	.word	.Linfo_string8
	.word	.Linfo_string9
	.byte	1
	.byte	7
	.word	80


	.byte	6
	.word	87

	.byte	0
	.byte	13
	.word	.Linfo_string10
	.word	.Linfo_string11
	.byte	1
	.byte	8
	.word	80


	.byte	6
	.word	286

	.byte	14
	.word	80
	.byte	0
	.byte	13
	.word	.Linfo_string12
	.word	.Linfo_string11
	.byte	1
	.byte	12
	.word	80


	.byte	6
	.word	286

	.byte	14
	.word	80
	.byte	14
	.word	80
	.byte	0
	.byte	0
	.byte	10
	.word	.Linfo_string14
	.byte	15
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string19
	.word	.Linfo_string20
	.byte	1
	.byte	23
	.word	463

	.byte	16
	.word	.Ldebug_loc0
	.word	.Linfo_string23
	.byte	1
	.byte	23
	.word	463
	.byte	16
	.word	.Ldebug_loc1
	.word	.Linfo_string24
	.byte	1
	.byte	23
	.word	463
	.byte	17
	.word	463
	.word	.Linfo_string18
	.byte	0
	.byte	0
	.byte	0
	.byte	8
	.word	102
	.byte	18
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	310

	.word	135
	.byte	19
	.word	.Ldebug_loc2
	.word	.Linfo_string25
	.word	470

	.byte	0
	.byte	20
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	349
	.byte	21
	.word	.Ldebug_loc3
	.word	365
	.byte	0
	.byte	22
	.word	.Linfo_string15
	.word	.Linfo_string9
	.byte	2
	.byte	6
	.word	80

	.byte	1
	.byte	23
	.word	.Linfo_string16
	.byte	2
	.byte	6
	.word	80
	.byte	0
	.byte	15
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.word	.Linfo_string21
	.word	.Linfo_string22
	.byte	2
	.byte	7
	.word	80

	.byte	16
	.word	.Ldebug_loc4
	.word	.Linfo_string27
	.byte	2
	.byte	7
	.word	80
	.byte	24
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string26
	.byte	2
	.byte	8
	.word	102
	.byte	25
	.word	349
	.word	.Ltmp11
	.word	.Ltmp12-.Ltmp11
	.byte	2
	.byte	9
	.byte	26
	.byte	26
	.byte	1
	.byte	104
	.word	365
	.byte	0
	.byte	27
	.byte	1
	.byte	106
	.word	.Ltmp11
	.byte	0
	.byte	7
	.word	.Linfo_string17
	.byte	5
	.byte	2
	.byte	8
	.word	92
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Lfunc_begin0
	.word	.Lfunc_end0
	.word	.Lfunc_begin1
	.word	.Lfunc_end1
	.word	.Lfunc_begin2
	.word	.Lfunc_end3
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"u4.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"g_area"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"geo"
.Linfo_string6:
	.asciz	"w"
.Linfo_string7:
	.asciz	"h"
.Linfo_string8:
	.asciz	"_ZNK3geo5Shape4areaEv"
.Linfo_string9:
	.asciz	"area"
.Linfo_string10:
	.asciz	"_ZN3geo5Shape3putEi"
.Linfo_string11:
	.asciz	"put"
.Linfo_string12:
	.asciz	"_ZN3geo5Shape3putEii"
.Linfo_string13:
	.asciz	"Shape"
.Linfo_string14:
	.asciz	"deep"
.Linfo_string15:
	.asciz	"_Z4areai"
.Linfo_string16:
	.asciz	"side"
.Linfo_string17:
	.asciz	"short"
.Linfo_string18:
	.asciz	"T"
.Linfo_string19:
	.asciz	"_ZN3geo4deep4tsumIsEET_S2_S2_"
.Linfo_string20:
	.asciz	"tsum<short>"
.Linfo_string21:
	.asciz	"_Z11unit4_entryi"
.Linfo_string22:
	.asciz	"unit4_entry"
.Linfo_string23:
	.asciz	"a"
.Linfo_string24:
	.asciz	"b"
.Linfo_string25:
	.asciz	"this"
.Linfo_string26:
	.asciz	"s"
.Linfo_string27:
	.asciz	"v"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
