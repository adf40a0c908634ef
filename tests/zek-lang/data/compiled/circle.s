	.text
	.file	"circle.m"
	.file	1 "./circle.m"
	.p2align	2
	.type	_i_Circle__radius,@function
_i_Circle__radius:
.Lfunc_begin0:
	.loc	1 12 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 0 0 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 13 10 prologue_end is_stmt 1
	ld [%i0+4], %i0
	.loc	1 13 3 is_stmt 0
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	_i_Circle__radius, .Lfunc_end0-_i_Circle__radius
	.cfi_endproc

	.globl	__objc_exec_class
	.p2align	2
	.type	__objc_exec_class,@function
__objc_exec_class:
.Lfunc_begin1:
	.loc	1 25 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp2:
	.loc	1 25 54 prologue_end
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	__objc_exec_class, .Lfunc_end1-__objc_exec_class
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin2:
	.loc	1 27 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp4:
	.loc	1 27 33 prologue_end
	sethi %hi(gcircle), %i0
	add %i0, %lo(gcircle), %i0
	ld [%i0+4], %i0
	.loc	1 27 18 is_stmt 0
	ret
	restore
.Ltmp5:
.Lfunc_end2:
	.size	main, .Lfunc_end2-main
	.cfi_endproc

	.p2align	2
	.type	.objc_load_function,@function
.objc_load_function:
.Lfunc_begin3:
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	sethi %hi(__unnamed_1), %i0
	call __objc_exec_class
	add %i0, %lo(__unnamed_1), %o0
	ret
	restore
.Lfunc_end3:
	.size	.objc_load_function, .Lfunc_end3-.objc_load_function
	.cfi_endproc

	.type	__objc_class_name_Circle,@object
	.section	.bss,#alloc,#write
	.globl	__objc_class_name_Circle
	.p2align	2
__objc_class_name_Circle:
	.word	0
	.size	__objc_class_name_Circle, 4

	.type	.L__unnamed_2,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_2:
	.asciz	"isa"
	.size	.L__unnamed_2, 4

	.type	.L__unnamed_3,@object
.L__unnamed_3:
	.asciz	"#"
	.size	.L__unnamed_3, 2

	.type	__objc_ivar_offset_value_Circle.isa,@object
	.section	.bss,#alloc,#write
	.globl	__objc_ivar_offset_value_Circle.isa
	.p2align	2
__objc_ivar_offset_value_Circle.isa:
	.word	0
	.size	__objc_ivar_offset_value_Circle.isa, 4

	.type	.L__unnamed_4,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_4:
	.asciz	"radius"
	.size	.L__unnamed_4, 7

	.type	.L__unnamed_5,@object
.L__unnamed_5:
	.asciz	"i"
	.size	.L__unnamed_5, 2

	.type	__objc_ivar_offset_value_Circle.radius,@object
	.data
	.globl	__objc_ivar_offset_value_Circle.radius
	.p2align	2
__objc_ivar_offset_value_Circle.radius:
	.word	4
	.size	__objc_ivar_offset_value_Circle.radius, 4

	.type	.ivar.offsets,@object
	.p2align	2
.ivar.offsets:
	.word	__objc_ivar_offset_value_Circle.isa
	.word	__objc_ivar_offset_value_Circle.radius
	.size	.ivar.offsets, 8

	.type	.L__unnamed_6,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_6:
	.asciz	"i8@0:4"
	.size	.L__unnamed_6, 7

	.type	.objc_method_list,@object
	.data
	.p2align	2
.objc_method_list:
	.word	0
	.word	1
	.word	.L__unnamed_4
	.word	.L__unnamed_6
	.word	_i_Circle__radius
	.size	.objc_method_list, 20

	.type	.objc_ivar_list,@object
	.p2align	2
.objc_ivar_list:
	.word	2
	.word	.L__unnamed_2
	.word	.L__unnamed_3
	.word	0
	.word	.L__unnamed_4
	.word	.L__unnamed_5
	.word	4
	.size	.objc_ivar_list, 28

	.type	__objc_ivar_offset_Circle.isa,@object
	.globl	__objc_ivar_offset_Circle.isa
	.p2align	2
__objc_ivar_offset_Circle.isa:
	.word	.objc_ivar_list+12
	.size	__objc_ivar_offset_Circle.isa, 4

	.type	__objc_ivar_offset_Circle.radius,@object
	.globl	__objc_ivar_offset_Circle.radius
	.p2align	2
__objc_ivar_offset_Circle.radius:
	.word	.objc_ivar_list+24
	.size	__objc_ivar_offset_Circle.radius, 4

	.type	.L.class_name,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.class_name:
	.asciz	"Circle"
	.size	.L.class_name, 7

	.type	_OBJC_METACLASS_Circle,@object
	.data
	.globl	_OBJC_METACLASS_Circle
	.p2align	2
_OBJC_METACLASS_Circle:
	.word	0
	.word	0
	.word	.L.class_name
	.word	0
	.word	18
	.word	72
	.word	0
	.word	0
	.word	0
	.word	0
	.word	0
	.word	0
	.word	0
	.word	1
	.word	0
	.word	0
	.word	0
	.word	0
	.size	_OBJC_METACLASS_Circle, 72

	.type	.objc_protocol_list,@object
	.local	.objc_protocol_list
	.comm	.objc_protocol_list,8,4
	.type	_OBJC_CLASS_Circle,@object
	.globl	_OBJC_CLASS_Circle
	.p2align	2
_OBJC_CLASS_Circle:
	.word	_OBJC_METACLASS_Circle
	.word	0
	.word	.L.class_name
	.word	0
	.word	17
	.word	8
	.word	.objc_ivar_list
	.word	.objc_method_list
	.word	0
	.word	0
	.word	0
	.word	.objc_protocol_list
	.word	0
	.word	1
	.word	.ivar.offsets
	.word	0
	.word	1
	.word	1
	.size	_OBJC_CLASS_Circle, 72

	.type	gcircle,@object
	.globl	gcircle
	.p2align	2
gcircle:
	.word	_OBJC_CLASS_Circle
	.word	5
	.size	gcircle, 8

	.type	gobj,@object
	.globl	gobj
	.p2align	2
gobj:
	.word	gcircle
	.size	gobj, 4

	.type	.L__unnamed_7,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_7:
	.asciz	"AnotherHack"
	.size	.L__unnamed_7, 12

	.type	.L__unnamed_8,@object
.L__unnamed_8:
	.asciz	"__ObjC_Protocol_Holder_Ugly_Hack"
	.size	.L__unnamed_8, 33

	.type	.objc_protocol_list.1,@object
	.local	.objc_protocol_list.1
	.comm	.objc_protocol_list.1,8,4
	.type	__unnamed_9,@object
	.data
	.p2align	2
__unnamed_9:
	.word	.L__unnamed_7
	.word	.L__unnamed_8
	.word	0
	.word	0
	.word	.objc_protocol_list.1
	.size	__unnamed_9, 20

	.type	.objc_selector_list,@object
	.local	.objc_selector_list
	.comm	.objc_selector_list,8,4
	.type	__unnamed_10,@object
	.p2align	2
__unnamed_10:
	.word	0
	.word	.objc_selector_list
	.half	1
	.half	1
	.word	_OBJC_CLASS_Circle
	.word	__unnamed_9
	.word	0
	.word	0
	.size	__unnamed_10, 28

	.type	.L.objc_source_file_name,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.objc_source_file_name:
	.asciz	"./circle.m"
	.size	.L.objc_source_file_name, 11

	.type	__unnamed_1,@object
	.data
	.p2align	2
__unnamed_1:
	.word	8
	.word	16
	.word	.L.objc_source_file_name
	.word	__unnamed_10
	.size	__unnamed_1, 16

	.section	.init_array,#alloc,#write
	.p2align	2
	.word	.objc_load_function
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
	.byte	19
	.byte	1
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
	.byte	15
	.byte	0
	.byte	0
	.byte	0
	.byte	6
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
	.byte	7
	.byte	22
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	8
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	9
	.byte	19
	.byte	1
	.byte	3
	.byte	14
	.byte	11
	.byte	11
	.byte	0
	.byte	0
	.byte	10
	.byte	13
	.byte	0
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	11
	.byte	19
	.byte	0
	.byte	3
	.byte	14
	.byte	60
	.byte	25
	.byte	0
	.byte	0
	.byte	12
	.byte	19
	.byte	1
	.ascii	"\354\177"
	.byte	25
	.byte	3
	.byte	14
	.byte	11
	.byte	11
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.ascii	"\346\177"
	.byte	11
	.byte	0
	.byte	0
	.byte	13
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
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	39
	.byte	25
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	15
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
	.byte	16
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
	.byte	39
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	17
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
	.byte	18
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
	.byte	39
	.byte	25
	.byte	73
	.byte	19
	.byte	63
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
	.half	16
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	21
	.byte	5
	.byte	3
	.word	gcircle
	.byte	3
	.word	.Linfo_string7
	.byte	8
	.byte	1
	.byte	18
	.byte	4
	.word	.Linfo_string4
	.word	88
	.byte	1
	.byte	19
	.byte	0
	.byte	4
	.word	.Linfo_string5
	.word	89
	.byte	1
	.byte	20
	.byte	4
	.byte	0
	.byte	5
	.byte	6
	.word	.Linfo_string6
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string8
	.word	113

	.byte	1
	.byte	22
	.byte	5
	.byte	3
	.word	gobj
	.byte	7
	.word	122
	.word	.Linfo_string11
	.byte	8
	.word	127
	.byte	9
	.word	.Linfo_string10
	.byte	0
	.byte	10
	.word	.Linfo_string4
	.word	144
	.byte	0
	.byte	0
	.byte	8
	.word	149
	.byte	11
	.word	.Linfo_string9

	.byte	12

	.word	.Linfo_string13
	.byte	8
	.byte	1
	.byte	4
	.byte	16
	.byte	13
	.word	.Linfo_string4
	.word	190
	.byte	1
	.byte	5
	.byte	0
	.byte	2
	.byte	13
	.word	.Linfo_string5
	.word	89
	.byte	1
	.byte	6
	.byte	4
	.byte	2
	.byte	0
	.byte	7
	.word	144
	.word	.Linfo_string12
	.byte	14
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	224
	.word	.Linfo_string14
	.byte	1
	.byte	12

	.word	89
	.byte	15
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string17
	.word	302

	.byte	15
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string18
	.word	307

	.byte	0
	.byte	16
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string15
	.byte	1
	.byte	25


	.byte	17
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string21
	.byte	1
	.byte	25
	.word	88
	.byte	0
	.byte	18
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string16
	.byte	1
	.byte	27

	.word	89

	.byte	8
	.word	154
	.byte	7
	.word	316
	.word	.Linfo_string20
	.byte	8
	.word	321
	.byte	11
	.word	.Linfo_string19

	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"circle.m"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"gcircle"
.Linfo_string4:
	.asciz	"isa"
.Linfo_string5:
	.asciz	"radius"
.Linfo_string6:
	.asciz	"int"
.Linfo_string7:
	.asciz	"circle_object"
.Linfo_string8:
	.asciz	"gobj"
.Linfo_string9:
	.asciz	"objc_class"
.Linfo_string10:
	.asciz	"objc_object"
.Linfo_string11:
	.asciz	"id"
.Linfo_string12:
	.asciz	"Class"
.Linfo_string13:
	.asciz	"Circle"
.Linfo_string14:
	.asciz	"-[Circle radius]"
.Linfo_string15:
	.asciz	"__objc_exec_class"
.Linfo_string16:
	.asciz	"main"
.Linfo_string17:
	.asciz	"self"
.Linfo_string18:
	.asciz	"_cmd"
.Linfo_string19:
	.asciz	"objc_selector"
.Linfo_string20:
	.asciz	"SEL"
.Linfo_string21:
	.asciz	"module"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
