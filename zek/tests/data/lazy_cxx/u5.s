	.text
	.file	"u5.cc"
	.file	1 "././shapes.h"
	.file	2 "./u5.cc"
	.globl	_ZN3lib2v25twiceEi
	.p2align	2
	.type	_ZN3lib2v25twiceEi,@function
_ZN3lib2v25twiceEi:
.Lfunc_begin0:
	.loc	2 7 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	2 7 29 prologue_end
	sll %i0, 1, %i0
.Ltmp1:
	.loc	2 7 20 is_stmt 0
	ret
	restore
.Ltmp2:
.Lfunc_end0:
	.size	_ZN3lib2v25twiceEi, .Lfunc_end0-_ZN3lib2v25twiceEi
	.cfi_endproc

	.globl	_Z11unit5_entryPN3lib2v24GearEi
	.p2align	2
	.type	_Z11unit5_entryPN3lib2v24GearEi,@function
_Z11unit5_entryPN3lib2v24GearEi:
.Lfunc_begin1:
	.loc	2 11 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp3:
	.loc	2 12 16 prologue_end
	ld [%i0], %i0
.Ltmp4:
	.loc	2 13 55
	sethi %hi(_ZN3lib2v26g_gearE), %i2
	ld [%i2+%lo(_ZN3lib2v26g_gearE)], %i2
	.loc	2 13 21 is_stmt 0
	add %i0, 2, %i3
	smul %i3, %i1, %i1
.Ltmp5:
	.loc	2 13 32
	add %i2, %i0, %i0
.Ltmp6:
	.loc	2 13 3
	ret
	restore %i0, %i1, %o0
.Ltmp7:
.Lfunc_end1:
	.size	_Z11unit5_entryPN3lib2v24GearEi, .Lfunc_end1-_Z11unit5_entryPN3lib2v24GearEi
	.cfi_endproc

	.type	_ZN3lib2v26g_gearE,@object
	.data
	.globl	_ZN3lib2v26g_gearE
	.p2align	2
_ZN3lib2v26g_gearE:
	.word	12
	.size	_ZN3lib2v26g_gearE, 4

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
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp6-.Lfunc_begin0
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
	.byte	57
	.byte	1
	.byte	3
	.byte	14
	.ascii	"\211\001"
	.byte	25
	.byte	0
	.byte	0
	.byte	4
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
	.byte	110
	.byte	14
	.byte	0
	.byte	0
	.byte	5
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
	.byte	6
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
	.byte	60
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	8
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	9
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	10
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
	.byte	11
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
	.byte	12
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
	.byte	13
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	14
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	15
	.byte	58
	.byte	0
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	24
	.byte	19
	.byte	0
	.byte	0
	.byte	16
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
	.half	33
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.byte	3
	.word	.Linfo_string4

	.byte	4
	.word	.Linfo_string5
	.word	69

	.byte	2
	.byte	6
	.byte	5
	.byte	3
	.word	_ZN3lib2v26g_gearE
	.word	.Linfo_string11
	.byte	5
	.byte	5
	.word	.Linfo_string10
	.byte	4
	.byte	1
	.byte	35
	.byte	6
	.word	.Linfo_string6
	.word	160
	.byte	1
	.byte	36
	.byte	0
	.byte	7
	.word	.Linfo_string8
	.word	.Linfo_string9
	.byte	1
	.byte	37
	.word	160


	.byte	8
	.word	167

	.byte	9
	.word	160
	.byte	0
	.byte	0
	.byte	10
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string12
	.word	.Linfo_string13
	.byte	2
	.byte	7
	.word	160

	.byte	11
	.word	.Ldebug_loc0
	.word	.Linfo_string16
	.byte	2
	.byte	7
	.word	160
	.byte	0
	.byte	0
	.byte	0
	.byte	12
	.word	.Linfo_string7
	.byte	5
	.byte	4
	.byte	13
	.word	172
	.byte	14
	.word	69
	.byte	15
	.byte	2
	.byte	10
	.word	38
	.byte	10
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string14
	.word	.Linfo_string15
	.byte	2
	.byte	11
	.word	160

	.byte	11
	.word	.Ldebug_loc1
	.word	.Linfo_string17
	.byte	2
	.byte	11
	.word	255
	.byte	11
	.word	.Ldebug_loc2
	.word	.Linfo_string18
	.byte	2
	.byte	11
	.word	160
	.byte	16
	.word	.Ldebug_loc3
	.word	.Linfo_string19
	.byte	2
	.byte	12
	.word	69
	.byte	0
	.byte	13
	.word	69
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"u5.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"lib"
.Linfo_string4:
	.asciz	"v2"
.Linfo_string5:
	.asciz	"g_gear"
.Linfo_string6:
	.asciz	"teeth"
.Linfo_string7:
	.asciz	"int"
.Linfo_string8:
	.asciz	"_ZNK3lib2v24Gear4spinEi"
.Linfo_string9:
	.asciz	"spin"
.Linfo_string10:
	.asciz	"Gear"
.Linfo_string11:
	.asciz	"_ZN3lib2v26g_gearE"
.Linfo_string12:
	.asciz	"_ZN3lib2v25twiceEi"
.Linfo_string13:
	.asciz	"twice"
.Linfo_string14:
	.asciz	"_Z11unit5_entryPN3lib2v24GearEi"
.Linfo_string15:
	.asciz	"unit5_entry"
.Linfo_string16:
	.asciz	"x"
.Linfo_string17:
	.asciz	"g"
.Linfo_string18:
	.asciz	"v"
.Linfo_string19:
	.asciz	"local"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
