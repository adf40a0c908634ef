	.text
	.file	"u1.cc"
	.globl	_Z11unit1_entryPN3geo5ShapeEi
	.p2align	2
	.type	_Z11unit1_entryPN3geo5ShapeEi,@function
_Z11unit1_entryPN3geo5ShapeEi:
.Lfunc_begin0:
	.file	1 "./u1.cc"
	.loc	1 2 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.file	2 "././shapes.h"
	.loc	2 7 29 prologue_end
	ld [%i0], %i2
	.loc	2 7 33 is_stmt 0
	ld [%i0+4], %i3
	.loc	2 7 31
	smul %i3, %i2, %i3
.Ltmp1:
	.loc	2 9 7 is_stmt 1
	add %i2, %i1, %i2
.Ltmp2:
	.loc	1 2 58
	add %i3, %i2, %i1
.Ltmp3:
	.loc	2 9 7
	st %i2, [%i0]
.Ltmp4:
	.loc	1 2 41
	ret
	restore %g0, %i1, %o0
.Ltmp5:
.Lfunc_end0:
	.size	_Z11unit1_entryPN3geo5ShapeEi, .Lfunc_end0-_Z11unit1_entryPN3geo5ShapeEi
	.cfi_endproc

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	1
	.byte	105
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
	.byte	57
	.byte	1
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	3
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
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	8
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
	.byte	9
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	10
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	11
	.byte	46
	.byte	1
	.byte	71
	.byte	19
	.byte	32
	.byte	11
	.byte	100
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	5
	.byte	0
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	13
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
	.byte	14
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
	.byte	15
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
	.byte	18
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	19
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	85
	.byte	23
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	20
	.byte	5
	.byte	0
	.byte	2
	.byte	23
	.byte	49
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
	.half	33
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.byte	3
	.byte	5
	.word	.Linfo_string12
	.byte	8
	.byte	2
	.byte	5
	.byte	4
	.word	.Linfo_string4
	.word	156
	.byte	2
	.byte	6
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	156
	.byte	2
	.byte	6
	.byte	4
	.byte	5
	.word	.Linfo_string7
	.word	.Linfo_string8
	.byte	2
	.byte	7
	.word	156


	.byte	6
	.word	163

	.byte	0
	.byte	5
	.word	.Linfo_string9
	.word	.Linfo_string10
	.byte	2
	.byte	8
	.word	156


	.byte	6
	.word	173

	.byte	7
	.word	156
	.byte	0
	.byte	5
	.word	.Linfo_string11
	.word	.Linfo_string10
	.byte	2
	.byte	12
	.word	156


	.byte	6
	.word	173

	.byte	7
	.word	156
	.byte	7
	.word	156
	.byte	0
	.byte	0
	.byte	0
	.byte	8
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	9
	.word	168
	.byte	10
	.word	43
	.byte	9
	.word	43
	.byte	11
	.word	76
	.byte	1
	.word	188
	.byte	12
	.word	.Linfo_string13
	.word	198

	.byte	0
	.byte	9
	.word	168
	.byte	11
	.word	97
	.byte	1
	.word	213
	.byte	12
	.word	.Linfo_string13
	.word	234

	.byte	13
	.word	.Linfo_string14
	.byte	2
	.byte	8
	.word	156
	.byte	0
	.byte	9
	.word	43
	.byte	14
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string15
	.word	.Linfo_string16
	.byte	1
	.byte	2
	.word	156

	.byte	15
	.byte	1
	.byte	104
	.word	.Linfo_string17
	.byte	1
	.byte	2
	.word	234
	.byte	16
	.word	.Ldebug_loc0
	.word	.Linfo_string14
	.byte	1
	.byte	2
	.word	156
	.byte	17
	.word	178
	.word	.Ltmp0
	.word	.Ltmp1-.Ltmp0
	.byte	1
	.byte	2
	.byte	51
	.byte	18
	.byte	1
	.byte	104
	.word	188
	.byte	0
	.byte	19
	.word	203
	.word	.Ldebug_ranges0
	.byte	1
	.byte	2
	.byte	63
	.byte	18
	.byte	1
	.byte	104
	.word	213
	.byte	20
	.word	.Ldebug_loc1
	.word	222
	.byte	0
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp2-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"u1.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"geo"
.Linfo_string4:
	.asciz	"w"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"h"
.Linfo_string7:
	.asciz	"_ZNK3geo5Shape4areaEv"
.Linfo_string8:
	.asciz	"area"
.Linfo_string9:
	.asciz	"_ZN3geo5Shape3putEi"
.Linfo_string10:
	.asciz	"put"
.Linfo_string11:
	.asciz	"_ZN3geo5Shape3putEii"
.Linfo_string12:
	.asciz	"Shape"
.Linfo_string13:
	.asciz	"this"
.Linfo_string14:
	.asciz	"v"
.Linfo_string15:
	.asciz	"_Z11unit1_entryPN3geo5ShapeEi"
.Linfo_string16:
	.asciz	"unit1_entry"
.Linfo_string17:
	.asciz	"s"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
