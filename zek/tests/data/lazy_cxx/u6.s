	.text
	.file	"u6.cc"
	.file	1 "./u6.cc"
	.globl	_ZN3lib2v26detail6helperEi
	.p2align	2
	.type	_ZN3lib2v26detail6helperEi,@function
_ZN3lib2v26detail6helperEi:
.Lfunc_begin0:
	.loc	1 7 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 7 21 prologue_end
	ret
	restore %i0, 40, %o0
.Ltmp1:
.Lfunc_end0:
	.size	_ZN3lib2v26detail6helperEi, .Lfunc_end0-_ZN3lib2v26detail6helperEi
	.cfi_endproc

	.globl	_ZN3lib2v26detail4Pool5clearEv
	.p2align	2
	.type	_ZN3lib2v26detail4Pool5clearEv,@function
_ZN3lib2v26detail4Pool5clearEv:
.Lfunc_begin1:
	.loc	1 12 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 12 27 prologue_end
	st %g0, [%i0]
	.loc	1 12 32 is_stmt 0
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	_ZN3lib2v26detail4Pool5clearEv, .Lfunc_end1-_ZN3lib2v26detail4Pool5clearEv
	.cfi_endproc

	.globl	_ZNK3lib2v25Wheel4spinEi
	.p2align	2
	.type	_ZNK3lib2v25Wheel4spinEi,@function
_ZNK3lib2v25Wheel4spinEi:
.Lfunc_begin2:
	.loc	1 18 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp4:
	.loc	1 18 39 prologue_end
	ld [%i0], %i0
.Ltmp5:
	.loc	1 18 46 is_stmt 0
	smul %i0, %i1, %i0
	.loc	1 18 32
	ret
	restore %i0, 1, %o0
.Ltmp6:
.Lfunc_end2:
	.size	_ZNK3lib2v25Wheel4spinEi, .Lfunc_end2-_ZNK3lib2v25Wheel4spinEi
	.cfi_endproc

	.globl	_Z3ovli
	.p2align	2
	.type	_Z3ovli,@function
_Z3ovli:
.Lfunc_begin3:
	.loc	1 23 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp7:
	.loc	1 23 18 prologue_end
	ret
	restore %i0, 1, %o0
.Ltmp8:
.Lfunc_end3:
	.size	_Z3ovli, .Lfunc_end3-_Z3ovli
	.cfi_endproc

	.type	_ZN3lib2v26g_poolE,@object
	.data
	.globl	_ZN3lib2v26g_poolE
	.p2align	2
_ZN3lib2v26g_poolE:
	.word	3
	.size	_ZN3lib2v26g_poolE, 4

	.type	_ZN3lib2v27g_wheelE,@object
	.globl	_ZN3lib2v27g_wheelE
	.p2align	2
_ZN3lib2v27g_wheelE:
	.word	6
	.size	_ZN3lib2v27g_wheelE, 4

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin2-.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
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
	.byte	10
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
	.byte	11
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
	.byte	12
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	13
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
	.byte	14
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	15
	.byte	38
	.byte	0
	.byte	73
	.byte	19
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
	.byte	100
	.byte	19
	.ascii	"\227B"
	.byte	25
	.byte	59
	.byte	11
	.byte	71
	.byte	19
	.byte	0
	.byte	0
	.byte	17
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	18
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
	.word	.Lfunc_end3-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.byte	3
	.word	.Linfo_string4

	.byte	4
	.word	.Linfo_string5
	.word	74

	.byte	1
	.byte	19
	.byte	5
	.byte	3
	.word	_ZN3lib2v26g_poolE
	.word	.Linfo_string12
	.byte	2
	.word	.Linfo_string6
	.byte	5
	.byte	5
	.word	.Linfo_string11
	.byte	4
	.byte	1
	.byte	8
	.byte	6
	.word	.Linfo_string7
	.word	224
	.byte	1
	.byte	9
	.byte	0
	.byte	7
	.word	.Linfo_string9
	.word	.Linfo_string10
	.byte	1
	.byte	10


	.byte	8
	.word	231

	.byte	0
	.byte	0
	.byte	9
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string19
	.word	.Linfo_string20
	.byte	1
	.byte	7
	.word	224

	.byte	10
	.byte	1
	.byte	104
	.word	.Linfo_string23
	.byte	1
	.byte	7
	.word	224
	.byte	0
	.byte	0
	.byte	4
	.word	.Linfo_string13
	.word	174

	.byte	1
	.byte	20
	.byte	5
	.byte	3
	.word	_ZN3lib2v27g_wheelE
	.word	.Linfo_string18
	.byte	5
	.byte	5
	.word	.Linfo_string17
	.byte	4
	.byte	1
	.byte	14
	.byte	6
	.word	.Linfo_string14
	.word	224
	.byte	1
	.byte	15
	.byte	0
	.byte	11
	.word	.Linfo_string15
	.word	.Linfo_string16
	.byte	1
	.byte	16
	.word	224


	.byte	8
	.word	236

	.byte	12
	.word	224
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	13
	.word	.Linfo_string8
	.byte	5
	.byte	4
	.byte	14
	.word	74
	.byte	14
	.word	241
	.byte	15
	.word	174
	.byte	16
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	266

	.byte	12
	.word	95
	.byte	17
	.byte	1
	.byte	104
	.word	.Linfo_string24
	.word	364

	.byte	0
	.byte	16
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	298

	.byte	18
	.word	195
	.byte	18
	.word	.Ldebug_loc0
	.word	.Linfo_string24
	.word	369

	.byte	10
	.byte	1
	.byte	105
	.word	.Linfo_string25
	.byte	1
	.byte	18
	.word	224
	.byte	0
	.byte	9
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.word	.Linfo_string21
	.word	.Linfo_string22
	.byte	1
	.byte	23
	.word	224

	.byte	10
	.byte	1
	.byte	104
	.word	.Linfo_string23
	.byte	1
	.byte	23
	.word	224
	.byte	0
	.byte	14
	.word	74
	.byte	14
	.word	241
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"u6.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"lib"
.Linfo_string4:
	.asciz	"v2"
.Linfo_string5:
	.asciz	"g_pool"
.Linfo_string6:
	.asciz	"detail"
.Linfo_string7:
	.asciz	"used"
.Linfo_string8:
	.asciz	"int"
.Linfo_string9:
	.asciz	"_ZN3lib2v26detail4Pool5clearEv"
.Linfo_string10:
	.asciz	"clear"
.Linfo_string11:
	.asciz	"Pool"
.Linfo_string12:
	.asciz	"_ZN3lib2v26g_poolE"
.Linfo_string13:
	.asciz	"g_wheel"
.Linfo_string14:
	.asciz	"spokes"
.Linfo_string15:
	.asciz	"_ZNK3lib2v25Wheel4spinEi"
.Linfo_string16:
	.asciz	"spin"
.Linfo_string17:
	.asciz	"Wheel"
.Linfo_string18:
	.asciz	"_ZN3lib2v27g_wheelE"
.Linfo_string19:
	.asciz	"_ZN3lib2v26detail6helperEi"
.Linfo_string20:
	.asciz	"helper"
.Linfo_string21:
	.asciz	"_Z3ovli"
.Linfo_string22:
	.asciz	"ovl"
.Linfo_string23:
	.asciz	"x"
.Linfo_string24:
	.asciz	"this"
.Linfo_string25:
	.asciz	"n"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
