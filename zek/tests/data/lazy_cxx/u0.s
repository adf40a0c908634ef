	.text
	.file	"u0.cc"
	.file	1 "././shapes.h"
	.file	2 "./u0.cc"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	2 6 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	2 7 10 prologue_end
	sethi %hi(g_shape), %i0
	add %i0, %lo(g_shape), %i0
	mov	1, %o1
	call _Z11unit1_entryPN3geo5ShapeEi
	mov	%i0, %o0
.Ltmp1:
	mov	%o0, %i1
	.loc	2 7 37 is_stmt 0
	sethi %hi(g_sq), %i2
	add %i2, %lo(g_sq), %o0
	call _Z11unit2_entryPN3geo4deep2SqEi
	mov	2, %o1
.Ltmp2:
	.loc	2 7 35
	add %o0, %i1, %i1
	.loc	2 7 61
	sethi %hi(g_box), %i2
	add %i2, %lo(g_box), %o0
	mov	3, %o2
	call _Z11unit3_entryP3BoxIiEPN3geo5ShapeEi
	mov	%i0, %o1
.Ltmp3:
	.loc	2 7 59
	add %i1, %o0, %i0
	.loc	2 8 10 is_stmt 1
	call _Z11unit4_entryi
	mov	4, %o0
.Ltmp4:
	.loc	2 7 94
	add %i0, %o0, %i0
	.loc	2 8 27
	sethi %hi(_ZN3lib2v26g_gearE), %i1
	add %i1, %lo(_ZN3lib2v26g_gearE), %o0
	call _Z11unit5_entryPN3lib2v24GearEi
	mov	5, %o1
.Ltmp5:
	.loc	2 7 3
	ret
	restore %i0, %o0, %o0
.Ltmp6:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.type	g_shape,@object
	.data
	.globl	g_shape
	.p2align	2
g_shape:
	.word	2
	.word	3
	.size	g_shape, 8

	.type	g_sq,@object
	.globl	g_sq
	.p2align	2
g_sq:
	.word	4
	.size	g_sq, 4

	.type	g_box,@object
	.globl	g_box
	.p2align	2
g_box:
	.word	5
	.size	g_box, 4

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
	.byte	10
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	11
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	47
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	13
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
	.byte	14
	.ascii	"\211\202\001"
	.byte	0
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	0
	.byte	0
	.byte	15
	.byte	57
	.byte	1
	.byte	3
	.byte	14
	.ascii	"\211\001"
	.byte	25
	.byte	0
	.byte	0
	.byte	16
	.byte	19
	.byte	0
	.byte	3
	.byte	14
	.byte	60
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
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	60

	.byte	2
	.byte	3
	.byte	5
	.byte	3
	.word	g_shape
	.byte	3
	.word	.Linfo_string4
	.byte	4
	.byte	5
	.word	.Linfo_string13
	.byte	8
	.byte	1
	.byte	5
	.byte	5
	.word	.Linfo_string5
	.word	222
	.byte	1
	.byte	6
	.byte	0
	.byte	5
	.word	.Linfo_string7
	.word	222
	.byte	1
	.byte	6
	.byte	4
	.byte	6
	.word	.Linfo_string8
	.word	.Linfo_string9
	.byte	1
	.byte	7
	.word	222


	.byte	7
	.word	229

	.byte	0
	.byte	6
	.word	.Linfo_string10
	.word	.Linfo_string11
	.byte	1
	.byte	8
	.word	222


	.byte	7
	.word	239

	.byte	8
	.word	222
	.byte	0
	.byte	6
	.word	.Linfo_string12
	.word	.Linfo_string11
	.byte	1
	.byte	12
	.word	222


	.byte	7
	.word	239

	.byte	8
	.word	222
	.byte	8
	.word	222
	.byte	0
	.byte	0
	.byte	3
	.word	.Linfo_string15
	.byte	4
	.byte	5
	.word	.Linfo_string18
	.byte	4
	.byte	1
	.byte	19
	.byte	5
	.word	.Linfo_string16
	.word	222
	.byte	1
	.byte	20
	.byte	0
	.byte	6
	.word	.Linfo_string17
	.word	.Linfo_string9
	.byte	1
	.byte	21
	.word	222


	.byte	7
	.word	261

	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	9
	.word	.Linfo_string6
	.byte	5
	.byte	4
	.byte	10
	.word	234
	.byte	11
	.word	60
	.byte	10
	.word	60
	.byte	2
	.word	.Linfo_string14
	.word	177

	.byte	2
	.byte	4
	.byte	5
	.byte	3
	.word	g_sq
	.byte	10
	.word	266
	.byte	11
	.word	177
	.byte	2
	.word	.Linfo_string19
	.word	288

	.byte	2
	.byte	5
	.byte	5
	.byte	3
	.word	g_box
	.byte	4
	.byte	5
	.word	.Linfo_string24
	.byte	4
	.byte	1
	.byte	27
	.byte	12
	.word	222
	.word	.Linfo_string20
	.byte	5
	.word	.Linfo_string21
	.word	222
	.byte	1
	.byte	28
	.byte	0
	.byte	6
	.word	.Linfo_string22
	.word	.Linfo_string23
	.byte	1
	.byte	29
	.word	222


	.byte	7
	.word	340

	.byte	0
	.byte	0
	.byte	10
	.word	345
	.byte	11
	.word	288
	.byte	13
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string38
	.byte	2
	.byte	6
	.word	222

	.byte	14
	.word	417
	.word	.Ltmp1
	.byte	14
	.word	448
	.word	.Ltmp2
	.byte	14
	.word	479
	.word	.Ltmp3
	.byte	14
	.word	515
	.word	.Ltmp4
	.byte	14
	.word	536
	.word	.Ltmp5
	.byte	0
	.byte	6
	.word	.Linfo_string25
	.word	.Linfo_string26
	.byte	1
	.byte	44
	.word	222


	.byte	8
	.word	443
	.byte	8
	.word	222
	.byte	0
	.byte	10
	.word	60
	.byte	6
	.word	.Linfo_string27
	.word	.Linfo_string28
	.byte	1
	.byte	45
	.word	222


	.byte	8
	.word	474
	.byte	8
	.word	222
	.byte	0
	.byte	10
	.word	177
	.byte	6
	.word	.Linfo_string29
	.word	.Linfo_string30
	.byte	1
	.byte	46
	.word	222


	.byte	8
	.word	510
	.byte	8
	.word	443
	.byte	8
	.word	222
	.byte	0
	.byte	10
	.word	288
	.byte	6
	.word	.Linfo_string31
	.word	.Linfo_string32
	.byte	1
	.byte	47
	.word	222


	.byte	8
	.word	222
	.byte	0
	.byte	6
	.word	.Linfo_string33
	.word	.Linfo_string34
	.byte	1
	.byte	48
	.word	222


	.byte	8
	.word	562
	.byte	8
	.word	222
	.byte	0
	.byte	10
	.word	577
	.byte	3
	.word	.Linfo_string35
	.byte	15
	.word	.Linfo_string36

	.byte	16
	.word	.Linfo_string37

	.byte	0
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"u0.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"g_shape"
.Linfo_string4:
	.asciz	"geo"
.Linfo_string5:
	.asciz	"w"
.Linfo_string6:
	.asciz	"int"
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
	.asciz	"g_sq"
.Linfo_string15:
	.asciz	"deep"
.Linfo_string16:
	.asciz	"s"
.Linfo_string17:
	.asciz	"_ZNK3geo4deep2Sq4areaEv"
.Linfo_string18:
	.asciz	"Sq"
.Linfo_string19:
	.asciz	"g_box"
.Linfo_string20:
	.asciz	"T"
.Linfo_string21:
	.asciz	"v"
.Linfo_string22:
	.asciz	"_ZNK3BoxIiE3getEv"
.Linfo_string23:
	.asciz	"get"
.Linfo_string24:
	.asciz	"Box<int>"
.Linfo_string25:
	.asciz	"_Z11unit1_entryPN3geo5ShapeEi"
.Linfo_string26:
	.asciz	"unit1_entry"
.Linfo_string27:
	.asciz	"_Z11unit2_entryPN3geo4deep2SqEi"
.Linfo_string28:
	.asciz	"unit2_entry"
.Linfo_string29:
	.asciz	"_Z11unit3_entryP3BoxIiEPN3geo5ShapeEi"
.Linfo_string30:
	.asciz	"unit3_entry"
.Linfo_string31:
	.asciz	"_Z11unit4_entryi"
.Linfo_string32:
	.asciz	"unit4_entry"
.Linfo_string33:
	.asciz	"_Z11unit5_entryPN3lib2v24GearEi"
.Linfo_string34:
	.asciz	"unit5_entry"
.Linfo_string35:
	.asciz	"lib"
.Linfo_string36:
	.asciz	"v2"
.Linfo_string37:
	.asciz	"Gear"
.Linfo_string38:
	.asciz	"main"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
