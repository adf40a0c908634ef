	.text
	.file	"names.cc"
	.file	1 "names.cc"
	.p2align	2
	.type	__cxx_global_var_init,@function
__cxx_global_var_init:
.Lfunc_begin0:
	.loc	1 0 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 40 13 prologue_end
	sethi %hi(g_circle), %i0
	call _ZN3geo6CircleC2Ev
	add %i0, %lo(g_circle), %o0
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	__cxx_global_var_init, .Lfunc_end0-__cxx_global_var_init
	.cfi_endproc

	.section	.text._ZN3geo6CircleC2Ev,#alloc,#execinstr
	.weak	_ZN3geo6CircleC2Ev
	.p2align	2
	.type	_ZN3geo6CircleC2Ev,@function
_ZN3geo6CircleC2Ev:
.Lfunc_begin1:
	.loc	1 24 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp2:
	.loc	1 24 8 prologue_end
	call _ZN3geo5ShapeC2Ev
	mov	%i0, %o0
	sethi %hi(_ZTVN3geo6CircleE), %i1
	add %i1, %lo(_ZTVN3geo6CircleE), %i1
	add %i1, 8, %i1
	st %i1, [%i0]
	mov	2, %i1
	.loc	1 25 7
	st %i1, [%i0+12]
	.loc	1 24 8
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	_ZN3geo6CircleC2Ev, .Lfunc_end1-_ZN3geo6CircleC2Ev
	.cfi_endproc

	.text
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin2:
	.loc	1 44 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp4:
	.loc	1 45 19 prologue_end
	sethi %hi(g_circle), %i0
	add %i0, %lo(g_circle), %o0
	call _ZNK3geo6Circle4areaEv
	st %o0, [%fp+-8]
	mov	%o0, %i0
	.loc	1 45 34 is_stmt 0
	sethi %hi(g_box), %i1
	call _ZNK3geo3BoxIiLi3EE5firstEv
	add %i1, %lo(g_box), %o0
	mov	%o0, %i1
	.loc	1 45 26
	ld [%fp+-8], %o0
	add %i0, %i1, %i0
	.loc	1 45 44
	sethi %hi(_ZN3geo12_GLOBAL__N_16hiddenE), %i1
	ld [%i1+%lo(_ZN3geo12_GLOBAL__N_16hiddenE)], %i1
	.loc	1 45 42
	add %i0, %i1, %i0
	.loc	1 45 64
	sethi %hi(g_tag), %i1
	ld [%i1+%lo(g_tag)], %i1
	.loc	1 45 81
	call _ZNVK3geo5Shape6get_idEv
	add %i0, %i1, %i0
	.loc	1 46 10 is_stmt 1
	call _ZN3geo5Shape5totalEv
	add %i0, %o0, %i0
	.loc	1 45 3
	ret
	restore %i0, %o0, %o0
.Ltmp5:
.Lfunc_end2:
	.size	main, .Lfunc_end2-main
	.cfi_endproc

	.section	.text._ZNK3geo6Circle4areaEv,#alloc,#execinstr
	.weak	_ZNK3geo6Circle4areaEv
	.p2align	2
	.type	_ZNK3geo6Circle4areaEv,@function
_ZNK3geo6Circle4areaEv:
.Lfunc_begin3:
	.loc	1 26 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp6:
	.loc	1 26 42 prologue_end
	ld [%i0+12], %i0
	.loc	1 26 40 is_stmt 0
	smul %i0, %i0, %i0
	.loc	1 26 44
	smul %i0, 3, %i0
	.loc	1 26 31
	ret
	restore
.Ltmp7:
.Lfunc_end3:
	.size	_ZNK3geo6Circle4areaEv, .Lfunc_end3-_ZNK3geo6Circle4areaEv
	.cfi_endproc

	.section	.text._ZNK3geo3BoxIiLi3EE5firstEv,#alloc,#execinstr
	.weak	_ZNK3geo3BoxIiLi3EE5firstEv
	.p2align	2
	.type	_ZNK3geo3BoxIiLi3EE5firstEv,@function
_ZNK3geo3BoxIiLi3EE5firstEv:
.Lfunc_begin4:
	.loc	1 32 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp8:
	.loc	1 32 28 prologue_end
	ld [%i0], %i0
	.loc	1 32 21 is_stmt 0
	ret
	restore
.Ltmp9:
.Lfunc_end4:
	.size	_ZNK3geo3BoxIiLi3EE5firstEv, .Lfunc_end4-_ZNK3geo3BoxIiLi3EE5firstEv
	.cfi_endproc

	.section	.text._ZNVK3geo5Shape6get_idEv,#alloc,#execinstr
	.weak	_ZNVK3geo5Shape6get_idEv
	.p2align	2
	.type	_ZNVK3geo5Shape6get_idEv,@function
_ZNVK3geo5Shape6get_idEv:
.Lfunc_begin5:
	.loc	1 15 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp10:
	.loc	1 15 40 prologue_end
	ld [%i0+4], %i0
	.loc	1 15 33 is_stmt 0
	ret
	restore
.Ltmp11:
.Lfunc_end5:
	.size	_ZNVK3geo5Shape6get_idEv, .Lfunc_end5-_ZNVK3geo5Shape6get_idEv
	.cfi_endproc

	.section	.text._ZN3geo5Shape5totalEv,#alloc,#execinstr
	.weak	_ZN3geo5Shape5totalEv
	.p2align	2
	.type	_ZN3geo5Shape5totalEv,@function
_ZN3geo5Shape5totalEv:
.Lfunc_begin6:
	.loc	1 17 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp12:
	.loc	1 17 31 prologue_end
	sethi %hi(_ZN3geo5Shape5countE), %i0
	ld [%i0+%lo(_ZN3geo5Shape5countE)], %i0
	.loc	1 17 24 is_stmt 0
	ret
	restore
.Ltmp13:
.Lfunc_end6:
	.size	_ZN3geo5Shape5totalEv, .Lfunc_end6-_ZN3geo5Shape5totalEv
	.cfi_endproc

	.section	.text._ZN3geo5ShapeC2Ev,#alloc,#execinstr
	.weak	_ZN3geo5ShapeC2Ev
	.p2align	2
	.type	_ZN3geo5ShapeC2Ev,@function
_ZN3geo5ShapeC2Ev:
.Lfunc_begin7:
	.loc	1 13 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp14:
	.loc	1 13 28 prologue_end
	sethi %hi(_ZTVN3geo5ShapeE), %i1
	add %i1, %lo(_ZTVN3geo5ShapeE), %i1
	add %i1, 8, %i1
	st %i1, [%i0]
	.loc	1 13 13 is_stmt 0
	st %g0, [%i0+4]
	.loc	1 13 20
	st %g0, [%i0+8]
	.loc	1 13 29
	ret
	restore
.Ltmp15:
.Lfunc_end7:
	.size	_ZN3geo5ShapeC2Ev, .Lfunc_end7-_ZN3geo5ShapeC2Ev
	.cfi_endproc

	.section	.text._ZNK3geo5Shape4areaEv,#alloc,#execinstr
	.weak	_ZNK3geo5Shape4areaEv
	.p2align	2
	.type	_ZNK3geo5Shape4areaEv,@function
_ZNK3geo5Shape4areaEv:
.Lfunc_begin8:
	.loc	1 14 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp16:
	.loc	1 14 30 prologue_end
	ret
	restore %g0, %g0, %o0
.Ltmp17:
.Lfunc_end8:
	.size	_ZNK3geo5Shape4areaEv, .Lfunc_end8-_ZNK3geo5Shape4areaEv
	.cfi_endproc

	.text
	.p2align	2
	.type	_GLOBAL__sub_I_names.cc,@function
_GLOBAL__sub_I_names.cc:
.Lfunc_begin9:
	.loc	1 0 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp18:
	call __cxx_global_var_init
	nop
	ret
	restore
.Ltmp19:
.Lfunc_end9:
	.size	_GLOBAL__sub_I_names.cc, .Lfunc_end9-_GLOBAL__sub_I_names.cc
	.cfi_endproc

	.type	_ZN3geo5Shape5countE,@object
	.data
	.globl	_ZN3geo5Shape5countE
	.p2align	2
_ZN3geo5Shape5countE:
	.word	1
	.size	_ZN3geo5Shape5countE, 4

	.type	g_circle,@object
	.section	.bss,#alloc,#write
	.globl	g_circle
	.p2align	2
g_circle:
	.skip	16
	.size	g_circle, 16

	.type	g_box,@object
	.data
	.globl	g_box
	.p2align	2
g_box:
	.word	5
	.word	6
	.word	7
	.size	g_box, 12

	.type	g_tag,@object
	.globl	g_tag
	.p2align	2
g_tag:
	.word	8
	.size	g_tag, 4

	.type	_ZN3geo12_GLOBAL__N_16hiddenE,@object
	.p2align	2
_ZN3geo12_GLOBAL__N_16hiddenE:
	.word	4
	.size	_ZN3geo12_GLOBAL__N_16hiddenE, 4

	.type	_ZTVN3geo6CircleE,@object
	.section	.rodata._ZTVN3geo6CircleE,#alloc
	.weak	_ZTVN3geo6CircleE
	.p2align	2
_ZTVN3geo6CircleE:
	.word	0
	.word	0
	.word	_ZNK3geo6Circle4areaEv
	.size	_ZTVN3geo6CircleE, 12

	.type	_ZTVN3geo5ShapeE,@object
	.section	.rodata._ZTVN3geo5ShapeE,#alloc
	.weak	_ZTVN3geo5ShapeE
	.p2align	2
_ZTVN3geo5ShapeE:
	.word	0
	.word	0
	.word	_ZNK3geo5Shape4areaEv
	.size	_ZTVN3geo5ShapeE, 12

	.section	.init_array,#alloc,#write
	.p2align	2
	.word	_GLOBAL__sub_I_names.cc
	.file	2 "<stdin>"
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
	.byte	57
	.byte	1
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	3
	.byte	52
	.byte	0
	.byte	71
	.byte	19
	.byte	2
	.byte	24
	.byte	110
	.byte	14
	.byte	0
	.byte	0
	.byte	4
	.byte	2
	.byte	1
	.byte	29
	.byte	19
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
	.byte	56
	.byte	11
	.byte	52
	.byte	25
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
	.byte	50
	.byte	11
	.byte	0
	.byte	0
	.byte	8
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
	.byte	63
	.byte	25
	.byte	60
	.byte	25
	.byte	50
	.byte	11
	.byte	0
	.byte	0
	.byte	9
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
	.byte	50
	.byte	11
	.byte	0
	.byte	0
	.byte	10
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	52
	.byte	25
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
	.byte	76
	.byte	11
	.byte	77
	.byte	24
	.byte	60
	.byte	25
	.byte	63
	.byte	25
	.byte	50
	.byte	11
	.byte	29
	.byte	19
	.byte	0
	.byte	0
	.byte	12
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
	.byte	50
	.byte	11
	.byte	0
	.byte	0
	.byte	13
	.byte	46
	.byte	0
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
	.byte	50
	.byte	11
	.byte	0
	.byte	0
	.byte	14
	.byte	19
	.byte	1
	.byte	54
	.byte	11
	.byte	3
	.byte	14
	.byte	11
	.byte	11
	.byte	50
	.byte	11
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	15
	.byte	19
	.byte	1
	.byte	29
	.byte	19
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
	.byte	16
	.byte	28
	.byte	0
	.byte	73
	.byte	19
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	17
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
	.byte	76
	.byte	11
	.byte	77
	.byte	24
	.byte	60
	.byte	25
	.byte	63
	.byte	25
	.byte	29
	.byte	19
	.byte	0
	.byte	0
	.byte	18
	.byte	46
	.byte	1
	.byte	3
	.byte	14
	.byte	60
	.byte	25
	.byte	52
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	19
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
	.byte	20
	.byte	47
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	21
	.byte	48
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	28
	.byte	13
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
	.byte	60
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	23
	.byte	57
	.byte	1
	.byte	0
	.byte	0
	.byte	24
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
	.byte	2
	.byte	24
	.byte	110
	.byte	14
	.byte	0
	.byte	0
	.byte	25
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	26
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	27
	.byte	21
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	28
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
	.byte	29
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	30
	.byte	53
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	31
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
	.byte	32
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	33
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	34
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
	.byte	35
	.byte	46
	.byte	0
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	3
	.byte	14
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	36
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
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	110
	.byte	14
	.byte	71
	.byte	19
	.byte	0
	.byte	0
	.byte	37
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
	.byte	38
	.byte	46
	.byte	0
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
	.byte	39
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
	.byte	71
	.byte	19
	.byte	0
	.byte	0
	.byte	40
	.byte	46
	.byte	0
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	71
	.byte	19
	.byte	0
	.byte	0
	.byte	41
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
	.byte	110
	.byte	14
	.byte	71
	.byte	19
	.byte	0
	.byte	0
	.byte	42
	.byte	46
	.byte	0
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	110
	.byte	14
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
	.word	0
	.word	.Ldebug_ranges0
	.byte	2
	.word	.Linfo_string3
	.byte	3
	.word	106
	.byte	5
	.byte	3
	.word	_ZN3geo5Shape5countE
	.word	.Linfo_string17
	.byte	4
	.word	58
	.byte	4
	.word	.Linfo_string10
	.byte	12
	.byte	1
	.byte	6
	.byte	5
	.word	.Linfo_string4
	.word	382
	.byte	0

	.byte	6
	.word	.Linfo_string7
	.word	401
	.byte	1
	.byte	7
	.byte	4
	.byte	7
	.word	.Linfo_string8
	.word	401
	.byte	1
	.byte	10
	.byte	8
	.byte	2
	.byte	8
	.word	.Linfo_string9
	.word	401
	.byte	1
	.byte	16


	.byte	1
	.byte	9
	.word	.Linfo_string10
	.byte	1
	.byte	13


	.byte	1
	.byte	10
	.word	408

	.byte	0
	.byte	11
	.word	.Linfo_string11
	.word	.Linfo_string12
	.byte	1
	.byte	14
	.word	401
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.byte	1
	.word	58
	.byte	10
	.word	413

	.byte	0
	.byte	12
	.word	.Linfo_string13
	.word	.Linfo_string14
	.byte	1
	.byte	15
	.word	401


	.byte	1
	.byte	10
	.word	423

	.byte	0
	.byte	13
	.word	.Linfo_string15
	.word	.Linfo_string16
	.byte	1
	.byte	17
	.word	401


	.byte	1
	.byte	14
	.byte	5
	.word	.Linfo_string32
	.byte	4
	.byte	1
	.byte	1
	.byte	18
	.byte	6
	.word	.Linfo_string31
	.word	401
	.byte	1
	.byte	19
	.byte	0
	.byte	0
	.byte	0
	.byte	15
	.word	58
	.byte	4
	.word	.Linfo_string21
	.byte	16
	.byte	1
	.byte	24
	.byte	16
	.word	58
	.byte	0
	.byte	6
	.word	.Linfo_string19
	.word	401
	.byte	1
	.byte	25
	.byte	12
	.byte	17
	.word	.Linfo_string20
	.word	.Linfo_string12
	.byte	1
	.byte	26
	.word	401
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	224
	.byte	10
	.word	455

	.byte	0
	.byte	18
	.word	.Linfo_string21



	.byte	10
	.word	543

	.byte	0
	.byte	0
	.byte	19
	.byte	5
	.word	.Linfo_string29
	.byte	12
	.byte	1
	.byte	30
	.byte	20
	.word	401
	.word	.Linfo_string23
	.byte	21
	.word	401
	.word	.Linfo_string24
	.byte	3
	.byte	6
	.word	.Linfo_string25
	.word	482
	.byte	1
	.byte	31
	.byte	0
	.byte	22
	.word	.Linfo_string27
	.word	.Linfo_string28
	.byte	1
	.byte	32
	.word	401


	.byte	10
	.word	501

	.byte	0
	.byte	0
	.byte	23
	.byte	24
	.word	.Linfo_string33
	.word	401
	.byte	1
	.byte	36
	.byte	5
	.byte	3
	.word	_ZN3geo12_GLOBAL__N_16hiddenE
	.word	.Linfo_string34
	.byte	0
	.byte	0
	.byte	25
	.word	387
	.byte	26
	.word	396
	.word	.Linfo_string6
	.byte	27
	.word	401
	.byte	28
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	25
	.word	58
	.byte	25
	.word	418
	.byte	29
	.word	58
	.byte	25
	.word	428
	.byte	29
	.word	433
	.byte	30
	.word	58
	.byte	31
	.word	.Linfo_string18
	.word	224

	.byte	1
	.byte	40
	.byte	5
	.byte	3
	.word	g_circle
	.byte	25
	.word	460
	.byte	29
	.word	224
	.byte	31
	.word	.Linfo_string22
	.word	296

	.byte	1
	.byte	41
	.byte	5
	.byte	3
	.word	g_box
	.byte	32
	.word	401
	.byte	33
	.word	494
	.byte	3
	.byte	0
	.byte	34
	.word	.Linfo_string26
	.byte	8
	.byte	7
	.byte	25
	.word	506
	.byte	29
	.word	296
	.byte	31
	.word	.Linfo_string30
	.word	200

	.byte	1
	.byte	42
	.byte	5
	.byte	3
	.word	g_tag
	.byte	35
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string35

	.byte	25
	.word	224
	.byte	36
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	573
	.byte	1
	.byte	24
	.word	.Linfo_string36
	.word	284
	.byte	37
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string40
	.word	801

	.byte	0
	.byte	38
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string37
	.byte	1
	.byte	44
	.word	401

	.byte	39
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	626
	.word	255
	.byte	37
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string40
	.word	806

	.byte	0
	.byte	39
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	658
	.word	336
	.byte	37
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string40
	.word	811

	.byte	0
	.byte	39
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	690
	.word	162
	.byte	37
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string40
	.word	816

	.byte	0
	.byte	40
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	184
	.byte	41
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	741
	.word	.Linfo_string38
	.word	118
	.byte	37
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string40
	.word	821

	.byte	0
	.byte	39
	.word	.Lfunc_begin8
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110
	.word	773
	.word	132
	.byte	37
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string40
	.word	826

	.byte	0
	.byte	42
	.word	.Lfunc_begin9
	.word	.Lfunc_end9-.Lfunc_begin9
	.byte	1
	.byte	110
	.word	.Linfo_string39

	.byte	25
	.word	224
	.byte	25
	.word	460
	.byte	25
	.word	506
	.byte	25
	.word	428
	.byte	25
	.word	58
	.byte	25
	.word	418
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Lfunc_begin0
	.word	.Lfunc_end0
	.word	.Lfunc_begin2
	.word	.Lfunc_end2
	.word	.Lfunc_begin9
	.word	.Lfunc_end9
	.word	.Lfunc_begin1
	.word	.Lfunc_end1
	.word	.Lfunc_begin3
	.word	.Lfunc_end3
	.word	.Lfunc_begin4
	.word	.Lfunc_end4
	.word	.Lfunc_begin5
	.word	.Lfunc_end5
	.word	.Lfunc_begin6
	.word	.Lfunc_end6
	.word	.Lfunc_begin7
	.word	.Lfunc_end7
	.word	.Lfunc_begin8
	.word	.Lfunc_end8
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"names.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"geo"
.Linfo_string4:
	.asciz	"_vptr$Shape"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"__vtbl_ptr_type"
.Linfo_string7:
	.asciz	"id"
.Linfo_string8:
	.asciz	"kind"
.Linfo_string9:
	.asciz	"count"
.Linfo_string10:
	.asciz	"Shape"
.Linfo_string11:
	.asciz	"_ZNK3geo5Shape4areaEv"
.Linfo_string12:
	.asciz	"area"
.Linfo_string13:
	.asciz	"_ZNVK3geo5Shape6get_idEv"
.Linfo_string14:
	.asciz	"get_id"
.Linfo_string15:
	.asciz	"_ZN3geo5Shape5totalEv"
.Linfo_string16:
	.asciz	"total"
.Linfo_string17:
	.asciz	"_ZN3geo5Shape5countE"
.Linfo_string18:
	.asciz	"g_circle"
.Linfo_string19:
	.asciz	"r"
.Linfo_string20:
	.asciz	"_ZNK3geo6Circle4areaEv"
.Linfo_string21:
	.asciz	"Circle"
.Linfo_string22:
	.asciz	"g_box"
.Linfo_string23:
	.asciz	"T"
.Linfo_string24:
	.asciz	"N"
.Linfo_string25:
	.asciz	"items"
.Linfo_string26:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string27:
	.asciz	"_ZNK3geo3BoxIiLi3EE5firstEv"
.Linfo_string28:
	.asciz	"first"
.Linfo_string29:
	.asciz	"Box<int, 3>"
.Linfo_string30:
	.asciz	"g_tag"
.Linfo_string31:
	.asciz	"value"
.Linfo_string32:
	.asciz	"Tag"
.Linfo_string33:
	.asciz	"hidden"
.Linfo_string34:
	.asciz	"_ZN3geo12_GLOBAL__N_16hiddenE"
.Linfo_string35:
	.asciz	"__cxx_global_var_init"
.Linfo_string36:
	.asciz	"_ZN3geo6CircleC2Ev"
.Linfo_string37:
	.asciz	"main"
.Linfo_string38:
	.asciz	"_ZN3geo5ShapeC2Ev"
.Linfo_string39:
	.asciz	"_GLOBAL__sub_I_names.cc"
.Linfo_string40:
	.asciz	"this"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
