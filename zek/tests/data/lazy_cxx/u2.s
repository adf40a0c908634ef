	.text
	.file	"u2.cc"
	.globl	_Z11unit2_entryPN3geo4deep2SqEi
	.p2align	2
	.type	_Z11unit2_entryPN3geo4deep2SqEi,@function
_Z11unit2_entryPN3geo4deep2SqEi:
.Lfunc_begin0:
	.file	1 "./u2.cc"
	.loc	1 2 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.file	2 "././shapes.h"
	.loc	2 21 29 prologue_end
	ld [%i0], %i0
.Ltmp1:
	.loc	2 21 31 is_stmt 0
	smul %i0, %i0, %i2
.Ltmp2:
	.loc	2 23 55 is_stmt 1
	sll %i1, 1, %i1
.Ltmp3:
	.loc	2 23 51 is_stmt 0
	add %i0, %i1, %i0
.Ltmp4:
	add %i0, %i2, %i0
.Ltmp5:
	.loc	1 2 44 is_stmt 1
	ret
	restore %i0, 1, %o0
.Ltmp6:
.Lfunc_end0:
	.size	_Z11unit2_entryPN3geo4deep2SqEi, .Lfunc_end0-_Z11unit2_entryPN3geo4deep2SqEi
	.cfi_endproc

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp2-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc4:
	.word	.Ltmp2-.Lfunc_begin0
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
	.byte	8
	.byte	47
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	9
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
	.byte	10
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
	.byte	11
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	13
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
	.byte	14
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
	.byte	2
	.word	.Linfo_string4
	.byte	3
	.byte	5
	.word	.Linfo_string9
	.byte	4
	.byte	2
	.byte	19
	.byte	4
	.word	.Linfo_string5
	.word	141
	.byte	2
	.byte	20
	.byte	0
	.byte	5
	.word	.Linfo_string7
	.word	.Linfo_string8
	.byte	2
	.byte	21
	.word	141


	.byte	6
	.word	148

	.byte	0
	.byte	0
	.byte	7
	.word	.Linfo_string12
	.word	.Linfo_string13
	.byte	2
	.byte	23
	.word	141

	.byte	1
	.byte	8
	.word	141
	.word	.Linfo_string11
	.byte	9
	.word	.Linfo_string14
	.byte	2
	.byte	23
	.word	141
	.byte	9
	.word	.Linfo_string15
	.byte	2
	.byte	23
	.word	141
	.byte	0
	.byte	0
	.byte	0
	.byte	10
	.word	.Linfo_string6
	.byte	5
	.byte	4
	.byte	11
	.word	153
	.byte	12
	.word	48
	.byte	13
	.word	69
	.byte	1
	.word	168
	.byte	14
	.word	.Linfo_string10
	.word	178

	.byte	0
	.byte	11
	.word	153
	.byte	15
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string16
	.word	.Linfo_string17
	.byte	1
	.byte	2
	.word	141

	.byte	16
	.word	.Ldebug_loc0
	.word	.Linfo_string18
	.byte	1
	.byte	2
	.word	300
	.byte	16
	.word	.Ldebug_loc1
	.word	.Linfo_string19
	.byte	1
	.byte	2
	.word	141
	.byte	17
	.word	158
	.word	.Ltmp0
	.word	.Ltmp2-.Ltmp0
	.byte	1
	.byte	2
	.byte	54
	.byte	18
	.word	.Ldebug_loc2
	.word	168
	.byte	0
	.byte	17
	.word	91
	.word	.Ltmp2
	.word	.Ltmp5-.Ltmp2
	.byte	1
	.byte	2
	.byte	63
	.byte	18
	.word	.Ldebug_loc4
	.word	116
	.byte	18
	.word	.Ldebug_loc3
	.word	127
	.byte	0
	.byte	0
	.byte	11
	.word	48
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"u2.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"geo"
.Linfo_string4:
	.asciz	"deep"
.Linfo_string5:
	.asciz	"s"
.Linfo_string6:
	.asciz	"int"
.Linfo_string7:
	.asciz	"_ZNK3geo4deep2Sq4areaEv"
.Linfo_string8:
	.asciz	"area"
.Linfo_string9:
	.asciz	"Sq"
.Linfo_string10:
	.asciz	"this"
.Linfo_string11:
	.asciz	"T"
.Linfo_string12:
	.asciz	"_ZN3geo4deep4tsumIiEET_S2_S2_"
.Linfo_string13:
	.asciz	"tsum<int>"
.Linfo_string14:
	.asciz	"a"
.Linfo_string15:
	.asciz	"b"
.Linfo_string16:
	.asciz	"_Z11unit2_entryPN3geo4deep2SqEi"
.Linfo_string17:
	.asciz	"unit2_entry"
.Linfo_string18:
	.asciz	"q"
.Linfo_string19:
	.asciz	"v"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
