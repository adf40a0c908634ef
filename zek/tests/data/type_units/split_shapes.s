	.text
	.file	"shapes.cc"
	.section	.debug_types.dwo,#exclude
	.word	.Ldebug_info_dwo_end0-.Ldebug_info_dwo_start0
.Ldebug_info_dwo_start0:
	.half	4
	.word	0
	.byte	4
	.word	4166459062
	.word	2295557788
	.word	30
	.byte	1
	.half	33
	.word	0
	.byte	2
	.byte	5
	.byte	4
	.byte	8
	.byte	1
	.byte	3
	.byte	3
	.byte	1
	.word	55
	.byte	1
	.byte	4
	.byte	0
	.byte	3
	.byte	3
	.word	55
	.byte	1
	.byte	5
	.byte	4
	.byte	0
	.byte	4
	.byte	2
	.byte	5
	.byte	4
	.byte	0
.Ldebug_info_dwo_end0:
	.file	1 "/src/shapes.cc"
	.word	.Ldebug_info_dwo_end1-.Ldebug_info_dwo_start1
.Ldebug_info_dwo_start1:
	.half	4
	.word	0
	.byte	4
	.word	4203790838
	.word	3462404057
	.word	32
	.byte	1
	.half	33
	.word	0
	.byte	5
	.byte	6
	.byte	2
	.byte	5
	.byte	11
	.byte	16
	.byte	1
	.byte	15
	.byte	3
	.byte	7
	.word	73
	.byte	1
	.byte	16
	.byte	0
	.byte	3
	.byte	8
	.word	73
	.byte	1
	.byte	16
	.byte	8
	.byte	6
	.byte	9
	.byte	10
	.byte	1
	.byte	17
	.word	82


	.byte	7
	.word	86

	.byte	0
	.byte	0
	.byte	0
	.byte	8

	.word	4166459062
	.word	2295557788
	.byte	4
	.byte	2
	.byte	5
	.byte	4
	.byte	9
	.word	91
	.byte	10
	.word	32
	.byte	0
.Ldebug_info_dwo_end1:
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

	.section	.debug_types.dwo,#exclude
	.word	.Ldebug_info_dwo_end2-.Ldebug_info_dwo_start2
.Ldebug_info_dwo_start2:
	.half	4
	.word	0
	.byte	4
	.word	3682611318
	.word	3323948734
	.word	30
	.byte	1
	.half	33
	.word	0
	.byte	2
	.byte	5
	.byte	22
	.byte	12
	.byte	1
	.byte	9
	.byte	3
	.byte	21
	.word	55
	.byte	1
	.byte	10
	.byte	0
	.byte	3
	.byte	19
	.word	59
	.byte	1
	.byte	11
	.byte	4
	.byte	0
	.byte	4
	.byte	16
	.byte	5
	.byte	4
	.byte	8

	.word	4166459062
	.word	2295557788
	.byte	0
.Ldebug_info_dwo_end2:
	.section	.debug_abbrev
	.byte	1
	.byte	17
	.byte	0
	.byte	16
	.byte	23
	.byte	27
	.byte	14
	.ascii	"\264B"
	.byte	25
	.ascii	"\260B"
	.byte	14
	.ascii	"\261B"
	.byte	7
	.byte	17
	.byte	1
	.byte	85
	.byte	23
	.ascii	"\263B"
	.byte	23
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
	.word	.Lline_table_start0
	.word	.Lskel_string0

	.word	.Lskel_string1
	.word	4197777049
	.word	4178389841
	.word	0
	.word	.Ldebug_ranges0
	.word	.Laddr_table_base0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Lfunc_begin0
	.word	.Lfunc_end2
	.word	.Lfunc_begin3
	.word	.Lfunc_end3
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Lskel_string0:
	.asciz	"/src"
.Lskel_string1:
	.asciz	"shapes.dwo"
	.section	.debug_str.dwo,"eMS",@progbits,1
.Linfo_string0:
	.asciz	"origin"
.Linfo_string1:
	.asciz	"x"
.Linfo_string2:
	.asciz	"int"
.Linfo_string3:
	.asciz	"y"
.Linfo_string4:
	.asciz	"point"
.Linfo_string5:
	.asciz	"unit_box"
.Linfo_string6:
	.asciz	"geo"
.Linfo_string7:
	.asciz	"lo"
.Linfo_string8:
	.asciz	"hi"
.Linfo_string9:
	.asciz	"_ZNK3geo3box5widthEv"
.Linfo_string10:
	.asciz	"width"
.Linfo_string11:
	.asciz	"box"
.Linfo_string12:
	.asciz	"_Z4areaP5point"
.Linfo_string13:
	.asciz	"area"
.Linfo_string14:
	.asciz	"_Z7measureP9only_here"
.Linfo_string15:
	.asciz	"measure"
.Linfo_string16:
	.asciz	"long"
.Linfo_string17:
	.asciz	"_Z9box_widthv"
.Linfo_string18:
	.asciz	"box_width"
.Linfo_string19:
	.asciz	"p"
.Linfo_string20:
	.asciz	"h"
.Linfo_string21:
	.asciz	"a"
.Linfo_string22:
	.asciz	"only_here"
.Linfo_string23:
	.asciz	"this"
.Linfo_string24:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string25:
	.asciz	"shapes.cc"
.Linfo_string26:
	.asciz	"shapes.dwo"
	.section	.debug_str_offsets.dwo,#exclude
	.word	0
	.word	7
	.word	9
	.word	13
	.word	15
	.word	21
	.word	30
	.word	34
	.word	37
	.word	40
	.word	61
	.word	67
	.word	71
	.word	86
	.word	91
	.word	113
	.word	121
	.word	126
	.word	140
	.word	150
	.word	152
	.word	154
	.word	156
	.word	166
	.word	171
	.word	199
	.word	209
	.section	.debug_info.dwo,#exclude
	.word	.Ldebug_info_dwo_end3-.Ldebug_info_dwo_start3
.Ldebug_info_dwo_start3:
	.half	4
	.word	0
	.byte	4
	.byte	11
	.byte	24
	.half	33
	.byte	25
	.byte	26
	.word	4197777049
	.word	4178389841
	.byte	12
	.byte	0
	.word	36

	.byte	1
	.byte	21
	.byte	2
	.byte	251
	.byte	0
	.byte	8

	.word	4166459062
	.word	2295557788
	.byte	12
	.byte	5
	.word	58

	.byte	1
	.byte	22
	.byte	2
	.byte	251
	.byte	1
	.byte	5
	.byte	6
	.byte	13

	.word	4203790838
	.word	3462404057
	.byte	6
	.byte	9
	.byte	10
	.byte	1
	.byte	17
	.word	156


	.byte	7
	.word	160

	.byte	0
	.byte	0
	.byte	0
	.byte	14
	.byte	2
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.byte	12
	.byte	13
	.byte	1
	.byte	24
	.word	156

	.byte	15
	.byte	2
	.byte	145
	.byte	124
	.byte	19
	.byte	1
	.byte	24
	.word	200
	.byte	0
	.byte	14
	.byte	3
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.byte	14
	.byte	15
	.byte	1
	.byte	25
	.word	196

	.byte	15
	.byte	2
	.byte	145
	.byte	124
	.byte	20
	.byte	1
	.byte	25
	.word	205
	.byte	0
	.byte	16
	.byte	4
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.byte	17
	.byte	18
	.byte	1
	.byte	26
	.word	156

	.byte	4
	.byte	2
	.byte	5
	.byte	4
	.byte	9
	.word	165
	.byte	10
	.word	58
	.byte	17
	.byte	5
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	186
	.word	67
	.byte	18
	.byte	2
	.byte	145
	.byte	124
	.byte	23
	.word	219

	.byte	0
	.byte	4
	.byte	16
	.byte	5
	.byte	4
	.byte	9
	.word	36
	.byte	9
	.word	210
	.byte	8

	.word	3682611318
	.word	3323948734
	.byte	9
	.word	165
	.byte	0
.Ldebug_info_dwo_end3:
	.section	.debug_abbrev.dwo,#exclude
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
	.ascii	"\202>"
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
	.ascii	"\202>"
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
	.ascii	"\202>"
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
	.ascii	"\202>"
	.byte	0
	.byte	0
	.byte	6
	.byte	46
	.byte	1
	.byte	110
	.ascii	"\202>"
	.byte	3
	.ascii	"\202>"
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
	.ascii	"\202>"
	.byte	19
	.byte	5
	.byte	3
	.ascii	"\202>"
	.ascii	"\260B"
	.ascii	"\202>"
	.ascii	"\261B"
	.byte	7
	.byte	0
	.byte	0
	.byte	12
	.byte	52
	.byte	0
	.byte	3
	.ascii	"\202>"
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
	.ascii	"\201>"
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	110
	.ascii	"\202>"
	.byte	3
	.ascii	"\202>"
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
	.ascii	"\202>"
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
	.ascii	"\201>"
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	110
	.ascii	"\202>"
	.byte	3
	.ascii	"\202>"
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
	.ascii	"\201>"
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
	.ascii	"\202>"
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	0
	.section	.debug_line.dwo,#exclude
.Ltmp8:
	.word	.Ldebug_line_end0-.Ldebug_line_start0
.Ldebug_line_start0:
	.half	4
	.word	.Lprologue_end0-.Lprologue_start0
.Lprologue_start0:
	.byte	1
	.byte	1
	.byte	1
	.byte	-5
	.byte	14
	.byte	1
	.byte	0
	.ascii	"shapes.cc"
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	0
.Lprologue_end0:
.Ldebug_line_end0:
	.section	.debug_addr
.Laddr_table_base0:
	.word	origin
	.word	unit_box
	.word	.Lfunc_begin0
	.word	.Lfunc_begin1
	.word	.Lfunc_begin2
	.word	.Lfunc_begin3
	.section	.debug_gnu_pubnames
	.word	.LpubNames_end0-.LpubNames_start0
.LpubNames_start0:
	.half	2
	.word	.Lcu_begin0
	.word	44
	.word	112
	.byte	48
	.asciz	"measure"
	.word	25
	.byte	32
	.asciz	"origin"
	.word	45
	.byte	32
	.asciz	"unit_box"
	.word	84
	.byte	48
	.asciz	"area"
	.word	56
	.byte	16
	.asciz	"geo"
	.word	170
	.byte	48
	.asciz	"geo::box::width"
	.word	140
	.byte	48
	.asciz	"box_width"
	.word	0
.LpubNames_end0:
	.section	.debug_gnu_pubtypes
	.word	.LpubTypes_end0-.LpubTypes_start0
.LpubTypes_start0:
	.half	2
	.word	.Lcu_begin0
	.word	44
	.word	196
	.byte	144
	.asciz	"long"
	.word	210
	.byte	16
	.asciz	"only_here"
	.word	58
	.byte	16
	.asciz	"geo::box"
	.word	36
	.byte	16
	.asciz	"point"
	.word	156
	.byte	144
	.asciz	"int"
	.word	0
.LpubTypes_end0:
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
