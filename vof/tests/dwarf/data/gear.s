	.text
	.file	"gear.cc"
	.file	1 "/src/gear.cc"
	.globl	_ZN4GearC2Ei
	.p2align	2
	.type	_ZN4GearC2Ei,@function
_ZN4GearC2Ei:
.Lfunc_begin0:
	.loc	1 11 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i0
.Ltmp0:
	.loc	1 11 27 prologue_end
	ld [%fp+-8], %i1
	.loc	1 11 21 is_stmt 0
	st %i1, [%i0]
	.loc	1 11 31
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	_ZN4GearC2Ei, .Lfunc_end0-_ZN4GearC2Ei
	.cfi_endproc

	.globl	_ZN4GearD2Ev
	.p2align	2
	.type	_ZN4GearD2Ev,@function
_ZN4GearD2Ev:
.Lfunc_begin1:
	.loc	1 13 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp2:
	.loc	1 13 23 prologue_end
	st %g0, [%i0]
.Ltmp3:
	.loc	1 13 28 is_stmt 0
	ret
	restore
.Ltmp4:
.Lfunc_end1:
	.size	_ZN4GearD2Ev, .Lfunc_end1-_ZN4GearD2Ev
	.cfi_endproc

	.globl	_ZNK4Gear5ratioEi
	.p2align	2
	.type	_ZNK4Gear5ratioEi,@function
_ZNK4Gear5ratioEi:
.Lfunc_begin2:
	.loc	1 15 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i0
.Ltmp5:
	.loc	1 15 43 prologue_end
	ld [%i0], %i0
	.loc	1 15 51 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 15 49
	sra %i0, 31, %i2
	wr %g0, %i2, %y
	sdiv %i0, %i1, %i0
	.loc	1 15 36
	ret
	restore
.Ltmp6:
.Lfunc_end2:
	.size	_ZNK4Gear5ratioEi, .Lfunc_end2-_ZNK4Gear5ratioEi
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin3:
	.loc	1 17 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
	add %fp, -8, %o0
	st %o0, [%fp+-12]
.Ltmp7:
	.loc	1 18 8 prologue_end
	call _ZN4GearC1Ei
	mov	12, %o1
	ld [%fp+-12], %o0
	.loc	1 19 12
	call _ZNK4Gear5ratioEi
	mov	3, %o1
	mov	%o0, %i0
	.loc	1 19 3 is_stmt 0
	ld [%fp+-12], %o0
	.loc	1 20 1 is_stmt 1
	call _ZN4GearD1Ev
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp8:
.Lfunc_end3:
	.size	main, .Lfunc_end3-main
	.cfi_endproc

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
	.byte	3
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
	.byte	4
	.byte	46
	.byte	1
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
	.byte	5
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	6
	.byte	5
	.byte	0
	.byte	73
	.byte	19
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
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	100
	.byte	19
	.byte	59
	.byte	11
	.byte	110
	.byte	14
	.byte	71
	.byte	19
	.byte	0
	.byte	0
	.byte	12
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
	.byte	13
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
	.byte	14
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
	.byte	59
	.byte	11
	.byte	71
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
	.byte	4
	.word	.Linfo_string5
	.byte	4
	.byte	1
	.byte	4
	.byte	3
	.word	.Linfo_string3
	.word	117
	.byte	1
	.byte	5
	.byte	0
	.byte	4
	.word	.Linfo_string5
	.byte	1
	.byte	6


	.byte	5
	.word	124

	.byte	6
	.word	117
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.byte	1
	.byte	7


	.byte	5
	.word	124

	.byte	0
	.byte	7
	.word	.Linfo_string7
	.word	.Linfo_string8
	.byte	1
	.byte	8
	.word	117


	.byte	5
	.word	129

	.byte	6
	.word	117
	.byte	0
	.byte	0
	.byte	8
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	9
	.word	38
	.byte	9
	.word	134
	.byte	10
	.word	38
	.byte	11
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	163
	.byte	11
	.word	.Linfo_string9
	.word	59
	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string12
	.word	310

	.byte	13
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string13
	.byte	1
	.byte	11
	.word	117
	.byte	0
	.byte	11
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	214
	.byte	13
	.word	.Linfo_string10
	.word	77
	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string12
	.word	310

	.byte	0
	.byte	14
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	247
	.byte	15
	.word	90
	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string12
	.word	315

	.byte	13
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string14
	.byte	1
	.byte	15
	.word	117
	.byte	0
	.byte	15
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string11
	.byte	1
	.byte	17
	.word	117

	.byte	16
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string15
	.byte	1
	.byte	18
	.word	38
	.byte	0
	.byte	9
	.word	38
	.byte	9
	.word	134
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"gear.cc"
.Linfo_string2:
	.asciz	"/src"
.Linfo_string3:
	.asciz	"teeth"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"Gear"
.Linfo_string6:
	.asciz	"~Gear"
.Linfo_string7:
	.asciz	"_ZNK4Gear5ratioEi"
.Linfo_string8:
	.asciz	"ratio"
.Linfo_string9:
	.asciz	"_ZN4GearC2Ei"
.Linfo_string10:
	.asciz	"_ZN4GearD2Ev"
.Linfo_string11:
	.asciz	"main"
.Linfo_string12:
	.asciz	"this"
.Linfo_string13:
	.asciz	"t"
.Linfo_string14:
	.asciz	"other"
.Linfo_string15:
	.asciz	"g"
	.globl	_ZN4GearC1Ei
	.type	_ZN4GearC1Ei,@function
.set _ZN4GearC1Ei, _ZN4GearC2Ei
	.globl	_ZN4GearD1Ev
	.type	_ZN4GearD1Ev,@function
.set _ZN4GearD1Ev, _ZN4GearD2Ev
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
