	.text
	.file	"u3.cc"
	.globl	_Z11unit3_entryP3BoxIiEPN3geo5ShapeEi
	.p2align	2
	.type	_Z11unit3_entryP3BoxIiEPN3geo5ShapeEi,@function
_Z11unit3_entryP3BoxIiEPN3geo5ShapeEi:
.Lfunc_begin0:
	.file	1 "./u3.cc"
	.loc	1 2 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.file	2 "././shapes.h"
	.loc	2 14 7 prologue_end
	ld [%i1+4], %i3
	.loc	2 13 7
	ld [%i1], %i4
.Ltmp1:
	.loc	2 29 26
	ld [%i0], %i0
.Ltmp2:
	.loc	1 3 33
	add %i2, %i3, %i3
.Ltmp3:
	.loc	2 13 7
	add %i4, %i2, %i4
	st %i4, [%i1]
	.loc	2 14 7
	add %i3, 1, %i3
	.loc	2 15 14
	smul %i3, %i4, %i4
	sll %i2, 1, %i2
.Ltmp4:
	.loc	1 3 38
	add %i2, %i0, %i0
.Ltmp5:
	.loc	2 23 51
	add %i0, %i4, %i0
.Ltmp6:
	.loc	1 3 67
	add %i0, 9, %i0
.Ltmp7:
	.loc	2 14 7
	st %i3, [%i1+4]
.Ltmp8:
	.loc	1 3 3
	ret
	restore
.Ltmp9:
.Lfunc_end0:
	.size	_Z11unit3_entryP3BoxIiEPN3geo5ShapeEi, .Lfunc_end0-_Z11unit3_entryP3BoxIiEPN3geo5ShapeEi
	.cfi_endproc

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp2-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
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
	.byte	3
	.byte	57
	.byte	1
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	4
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
	.byte	5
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
	.byte	6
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
	.byte	7
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	52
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
	.byte	10
	.byte	47
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	11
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
	.byte	12
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	13
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	14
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
	.byte	15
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
	.byte	16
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
	.byte	17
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
	.byte	18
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
	.byte	21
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
	.byte	22
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	23
	.byte	5
	.byte	0
	.byte	28
	.byte	13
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
	.byte	5
	.byte	4
	.byte	3
	.word	.Linfo_string4
	.byte	4
	.byte	5
	.word	.Linfo_string12
	.byte	8
	.byte	2
	.byte	5
	.byte	5
	.word	.Linfo_string5
	.word	38
	.byte	2
	.byte	6
	.byte	0
	.byte	5
	.word	.Linfo_string6
	.word	38
	.byte	2
	.byte	6
	.byte	4
	.byte	6
	.word	.Linfo_string7
	.word	.Linfo_string8
	.byte	2
	.byte	7
	.word	38


	.byte	7
	.word	217

	.byte	0
	.byte	6
	.word	.Linfo_string9
	.word	.Linfo_string10
	.byte	2
	.byte	8
	.word	38


	.byte	7
	.word	227

	.byte	8
	.word	38
	.byte	0
	.byte	6
	.word	.Linfo_string11
	.word	.Linfo_string10
	.byte	2
	.byte	12
	.word	38


	.byte	7
	.word	227

	.byte	8
	.word	38
	.byte	8
	.word	38
	.byte	0
	.byte	0
	.byte	3
	.word	.Linfo_string20
	.byte	9
	.word	.Linfo_string22
	.word	.Linfo_string23
	.byte	2
	.byte	23
	.word	366

	.byte	1
	.byte	10
	.word	366
	.word	.Linfo_string16
	.byte	11
	.word	.Linfo_string24
	.byte	2
	.byte	23
	.word	366
	.byte	11
	.word	.Linfo_string25
	.byte	2
	.byte	23
	.word	366
	.byte	0
	.byte	0
	.byte	0
	.byte	12
	.word	222
	.byte	13
	.word	50
	.byte	12
	.word	50
	.byte	14
	.word	130
	.byte	1
	.word	242
	.byte	15
	.word	.Linfo_string13
	.word	274

	.byte	11
	.word	.Linfo_string14
	.byte	2
	.byte	12
	.word	38
	.byte	11
	.word	.Linfo_string15
	.byte	2
	.byte	12
	.word	38
	.byte	0
	.byte	12
	.word	50
	.byte	4
	.byte	5
	.word	.Linfo_string19
	.byte	4
	.byte	2
	.byte	27
	.byte	10
	.word	38
	.word	.Linfo_string16
	.byte	5
	.word	.Linfo_string14
	.word	38
	.byte	2
	.byte	28
	.byte	0
	.byte	6
	.word	.Linfo_string17
	.word	.Linfo_string18
	.byte	2
	.byte	29
	.word	38


	.byte	7
	.word	331

	.byte	0
	.byte	0
	.byte	12
	.word	336
	.byte	13
	.word	279
	.byte	14
	.word	309
	.byte	1
	.word	351
	.byte	15
	.word	.Linfo_string13
	.word	361

	.byte	0
	.byte	12
	.word	336
	.byte	2
	.word	.Linfo_string21
	.byte	5
	.byte	4
	.byte	16
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string26
	.word	.Linfo_string27
	.byte	1
	.byte	2
	.word	38

	.byte	17
	.word	.Ldebug_loc0
	.word	.Linfo_string25
	.byte	1
	.byte	2
	.word	520
	.byte	18
	.byte	1
	.byte	105
	.word	.Linfo_string28
	.byte	1
	.byte	2
	.word	274
	.byte	17
	.word	.Ldebug_loc1
	.word	.Linfo_string14
	.byte	1
	.byte	2
	.word	38
	.byte	19
	.word	232
	.word	.Ldebug_ranges0
	.byte	1
	.byte	3
	.byte	24
	.byte	20
	.word	.Ldebug_loc3
	.word	242
	.byte	20
	.word	.Ldebug_loc2
	.word	251
	.byte	0
	.byte	21
	.word	341
	.word	.Ltmp1
	.word	.Ltmp2-.Ltmp1
	.byte	1
	.byte	3
	.byte	13
	.byte	22
	.byte	1
	.byte	104
	.word	351
	.byte	0
	.byte	21
	.word	167
	.word	.Ltmp5
	.word	.Ltmp6-.Ltmp5
	.byte	1
	.byte	4
	.byte	14
	.byte	23
	.byte	2
	.word	203
	.byte	0
	.byte	0
	.byte	12
	.word	279
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Ltmp0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"u3.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"int"
.Linfo_string4:
	.asciz	"geo"
.Linfo_string5:
	.asciz	"w"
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
	.asciz	"u"
.Linfo_string16:
	.asciz	"T"
.Linfo_string17:
	.asciz	"_ZNK3BoxIiE3getEv"
.Linfo_string18:
	.asciz	"get"
.Linfo_string19:
	.asciz	"Box<int>"
.Linfo_string20:
	.asciz	"deep"
.Linfo_string21:
	.asciz	"long"
.Linfo_string22:
	.asciz	"_ZN3geo4deep4tsumIlEET_S2_S2_"
.Linfo_string23:
	.asciz	"tsum<long>"
.Linfo_string24:
	.asciz	"a"
.Linfo_string25:
	.asciz	"b"
.Linfo_string26:
	.asciz	"_Z11unit3_entryP3BoxIiEPN3geo5ShapeEi"
.Linfo_string27:
	.asciz	"unit3_entry"
.Linfo_string28:
	.asciz	"s"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
