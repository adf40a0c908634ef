	.text
	.file	"shapes.cc"
	.file	1 "/src/shapes.cc"
	.section	.debug_types
	.word	.Ldebug_info_end0-.Ldebug_info_start0
.Ldebug_info_start0:
	.half	4
	.word	.debug_abbrev
	.byte	4
	.word	4166459062
	.word	2295557788
	.word	30
	.byte	1
	.half	33
	.word	.Lline_table_start0
	.byte	2
	.byte	5
	.word	.Linfo_string7
	.byte	8
	.byte	1
	.byte	3
	.byte	3
	.word	.Linfo_string4
	.word	64
	.byte	1
	.byte	4
	.byte	0
	.byte	3
	.word	.Linfo_string6
	.word	64
	.byte	1
	.byte	5
	.byte	4
	.byte	0
	.byte	4
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.section	.debug_types
	.word	.Ldebug_info_end1-.Ldebug_info_start1
.Ldebug_info_start1:
	.half	4
	.word	.debug_abbrev
	.byte	4
	.word	4203790838
	.word	3462404057
	.word	35
	.byte	1
	.half	33
	.word	.Lline_table_start0
	.byte	5
	.word	.Linfo_string9
	.byte	2
	.byte	5
	.word	.Linfo_string14
	.byte	16
	.byte	1
	.byte	15
	.byte	3
	.word	.Linfo_string10
	.word	91
	.byte	1
	.byte	16
	.byte	0
	.byte	3
	.word	.Linfo_string11
	.word	91
	.byte	1
	.byte	16
	.byte	8
	.byte	6
	.word	.Linfo_string12
	.word	.Linfo_string13
	.byte	1
	.byte	17
	.word	100


	.byte	7
	.word	107

	.byte	0
	.byte	0
	.byte	0
	.byte	8

	.word	4166459062
	.word	2295557788
	.byte	4
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	9
	.word	112
	.byte	10
	.word	35
	.byte	0
.Ldebug_info_end1:
	.text
	.globl	_Z4areaP5point
	.p2align	2
	.type	_Z4areaP5point,@function
_Z4areaP5point:
.Lfunc_begin0:
	.loc	1 24 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 24 29 prologue_end
	ld [%fp+-4], %i1
	.loc	1 24 32 is_stmt 0
	ld [%i1], %i0
	.loc	1 24 39
	ld [%i1+4], %i1
	.loc	1 24 34
	smul %i0, %i1, %i0
	.loc	1 24 22
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	_Z4areaP5point, .Lfunc_end0-_Z4areaP5point
	.cfi_endproc

	.globl	_Z7measureP9only_here
	.p2align	2
	.type	_Z7measureP9only_here,@function
_Z7measureP9only_here:
.Lfunc_begin1:
	.loc	1 25 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp2:
	.loc	1 25 37 prologue_end
	ld [%fp+-4], %i1
	.loc	1 25 40 is_stmt 0
	ld [%i1], %i0
	.loc	1 25 49
	ld [%i1+4], %i1
	.loc	1 25 30
	ret
	restore %i0, %i1, %o0
.Ltmp3:
.Lfunc_end1:
	.size	_Z7measureP9only_here, .Lfunc_end1-_Z7measureP9only_here
	.cfi_endproc

	.globl	_Z9box_widthv
	.p2align	2
	.type	_Z9box_widthv,@function
_Z9box_widthv:
.Lfunc_begin2:
	.loc	1 26 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp4:
	.loc	1 26 35 prologue_end
	sethi %hi(unit_box), %i0
	call _ZNK3geo3box5widthEv
	add %i0, %lo(unit_box), %o0
	.loc	1 26 19 is_stmt 0
	ret
	restore %g0, %o0, %o0
.Ltmp5:
.Lfunc_end2:
	.size	_Z9box_widthv, .Lfunc_end2-_Z9box_widthv
	.cfi_endproc

	.section	.text._ZNK3geo3box5widthEv,#alloc,#execinstr
	.weak	_ZNK3geo3box5widthEv
	.p2align	2
	.type	_ZNK3geo3box5widthEv,@function
_ZNK3geo3box5widthEv:
.Lfunc_begin3:
	.loc	1 17 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i1
.Ltmp6:
	.loc	1 17 33 prologue_end
	ld [%i1+8], %i0
	.loc	1 17 40 is_stmt 0
	ld [%i1], %i1
	.loc	1 17 35
	sub %i0, %i1, %i0
	.loc	1 17 23
	ret
	restore
.Ltmp7:
.Lfunc_end3:
	.size	_ZNK3geo3box5widthEv, .Lfunc_end3-_ZNK3geo3box5widthEv
	.cfi_endproc

	.type	origin,@object
	.data
	.globl	origin
	.p2align	2
origin:
	.word	1
	.word	2
	.size	origin, 8

	.type	unit_box,@object
	.globl	unit_box
	.p2align	2
unit_box:
	.skip	8
	.word	1
	.word	1
	.size	unit_box, 16

	.section	.debug_types
	.word	.Ldebug_info_end2-.Ldebug_info_start2
.Ldebug_info_start2:
	.half	4
	.word	.debug_abbrev
	.byte	4
	.word	3682611318
	.word	3323948734
	.word	30
	.byte	1
	.half	33
	.word	.Lline_table_start0
	.byte	2
	.byte	5
	.word	.Linfo_string25
	.byte	12
	.byte	1
	.byte	9
	.byte	3
	.word	.Linfo_string24
	.word	64
	.byte	1
	.byte	10
	.byte	0
	.byte	3
	.word	.Linfo_string22
	.word	71
	.byte	1
	.byte	11
	.byte	4
	.byte	0
	.byte	4
	.word	.Linfo_string19
	.byte	5
	.byte	4
	.byte	8

	.word	4166459062
	.word	2295557788
	.byte	0
.Ldebug_info_end2:
	.section	.debug_abbrev
	.byte	1
	.byte	65
	.byte	1
	.byte	19
	.byte	5
	.byte	16
	.byte	23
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
	.byte	57
	.byte	1
	.byte	3
	.byte	14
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
	.byte	19
	.byte	0
	.byte	60
	.byte	25
	.byte	105
	.byte	32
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
	.byte	12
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
	.byte	13
	.byte	19
	.byte	1
	.byte	60
	.byte	25
	.byte	105
	.byte	32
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
	.byte	18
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
	.byte	0
	.section	.debug_info
.Lcu_begin0:
	.word	.Ldebug_info_end3-.Ldebug_info_start3
.Ldebug_info_start3:
	.half	4
	.word	.debug_abbrev
	.byte	4
	.byte	11
	.word	.Linfo_string0
	.half	33
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	0
	.word	.Ldebug_ranges0
	.byte	12
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	21
	.byte	5
	.byte	3
	.word	origin
	.byte	8

	.word	4166459062
	.word	2295557788
	.byte	12
	.word	.Linfo_string8
	.word	86

	.byte	1
	.byte	22
	.byte	5
	.byte	3
	.word	unit_box
	.byte	5
	.word	.Linfo_string9
	.byte	13

	.word	4203790838
	.word	3462404057
	.byte	6
	.word	.Linfo_string12
	.word	.Linfo_string13
	.byte	1
	.byte	17
	.word	223


	.byte	7
	.word	230

	.byte	0
	.byte	0
	.byte	0
	.byte	14
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string15
	.word	.Linfo_string16
	.byte	1
	.byte	24
	.word	223

	.byte	15
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string22
	.byte	1
	.byte	24
	.word	279
	.byte	0
	.byte	14
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string17
	.word	.Linfo_string18
	.byte	1
	.byte	25
	.word	272

	.byte	15
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string23
	.byte	1
	.byte	25
	.word	284
	.byte	0
	.byte	16
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string20
	.word	.Linfo_string21
	.byte	1
	.byte	26
	.word	223

	.byte	4
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	9
	.word	235
	.byte	10
	.word	86
	.byte	17
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	259
	.word	95
	.byte	18
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string26
	.word	298

	.byte	0
	.byte	4
	.word	.Linfo_string19
	.byte	5
	.byte	4
	.byte	9
	.word	55
	.byte	9
	.word	289
	.byte	8

	.word	3682611318
	.word	3323948734
	.byte	9
	.word	235
	.byte	0
.Ldebug_info_end3:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Lfunc_begin0
	.word	.Lfunc_end2
	.word	.Lfunc_begin3
	.word	.Lfunc_end3
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"shapes.cc"
.Linfo_string2:
	.asciz	"/src"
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
	.asciz	"unit_box"
.Linfo_string9:
	.asciz	"geo"
.Linfo_string10:
	.asciz	"lo"
.Linfo_string11:
	.asciz	"hi"
.Linfo_string12:
	.asciz	"_ZNK3geo3box5widthEv"
.Linfo_string13:
	.asciz	"width"
.Linfo_string14:
	.asciz	"box"
.Linfo_string15:
	.asciz	"_Z4areaP5point"
.Linfo_string16:
	.asciz	"area"
.Linfo_string17:
	.asciz	"_Z7measureP9only_here"
.Linfo_string18:
	.asciz	"measure"
.Linfo_string19:
	.asciz	"long"
.Linfo_string20:
	.asciz	"_Z9box_widthv"
.Linfo_string21:
	.asciz	"box_width"
.Linfo_string22:
	.asciz	"p"
.Linfo_string23:
	.asciz	"h"
.Linfo_string24:
	.asciz	"a"
.Linfo_string25:
	.asciz	"only_here"
.Linfo_string26:
	.asciz	"this"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
