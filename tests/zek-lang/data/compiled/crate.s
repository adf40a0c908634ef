	.text
	.file	"crate.m"
	.file	1 "./crate.m"
	.p2align	2
	.type	_i_Crate__load,@function
_i_Crate__load:
.Lfunc_begin0:
	.loc	1 20 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 0 0 is_stmt 0
	ld [%fp+-4], %i1
	.loc	1 21 10 prologue_end is_stmt 1
	ld [%i1], %i0
	.loc	1 21 18 is_stmt 0
	ld [%i1+4], %i1
	.loc	1 21 26
	ld [%i1], %i1
	.loc	1 21 3
	ret
	restore %i0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	_i_Crate__load, .Lfunc_end0-_i_Crate__load
	.cfi_endproc

	.p2align	2
	.type	_c_Crate__capacity,@function
_c_Crate__capacity:
.Lfunc_begin1:
	.loc	1 23 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp2:
	.loc	1 24 3 prologue_end
	ret
	restore %g0, 12, %o0
.Ltmp3:
.Lfunc_end1:
	.size	_c_Crate__capacity, .Lfunc_end1-_c_Crate__capacity
	.cfi_endproc

	.globl	__objc_exec_class
	.p2align	2
	.type	__objc_exec_class,@function
__objc_exec_class:
.Lfunc_begin2:
	.loc	1 29 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp4:
	.loc	1 29 54 prologue_end
	ret
	restore
.Ltmp5:
.Lfunc_end2:
	.size	__objc_exec_class, .Lfunc_end2-__objc_exec_class
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin3:
	.loc	1 31 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
	add %fp, -16, %i0
.Ltmp6:
	.loc	1 32 24 prologue_end
	or %i0, 4, %i0
	sethi %hi(gthing), %i1
	add %i1, %lo(gthing), %i2
	ld [%i2+4], %i2
	st %i2, [%i0]
	ld [%i1+%lo(gthing)], %i1
	st %i1, [%fp+-16]
	.loc	1 33 16
	ld [%i0], %i0
	.loc	1 33 3 is_stmt 0
	ret
	restore %i0, 8, %o0
.Ltmp7:
.Lfunc_end3:
	.size	main, .Lfunc_end3-main
	.cfi_endproc

	.p2align	2
	.type	.objc_load_function,@function
.objc_load_function:
.Lfunc_begin4:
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
.Lfunc_end4:
	.size	.objc_load_function, .Lfunc_end4-.objc_load_function
	.cfi_endproc

	.type	gthing,@object
	.data
	.globl	gthing
	.p2align	2
gthing:
	.word	3
	.word	4
	.size	gthing, 8

	.type	__objc_class_name_Crate,@object
	.section	.bss,#alloc,#write
	.globl	__objc_class_name_Crate
	.p2align	2
__objc_class_name_Crate:
	.word	0
	.size	__objc_class_name_Crate, 4

	.type	.L__unnamed_2,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_2:
	.asciz	"count"
	.size	.L__unnamed_2, 6

	.type	.L__unnamed_3,@object
.L__unnamed_3:
	.asciz	"i"
	.size	.L__unnamed_3, 2

	.type	__objc_ivar_offset_value_Crate.count,@object
	.section	.bss,#alloc,#write
	.globl	__objc_ivar_offset_value_Crate.count
	.p2align	2
__objc_ivar_offset_value_Crate.count:
	.word	0
	.size	__objc_ivar_offset_value_Crate.count, 4

	.type	.L__unnamed_4,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_4:
	.asciz	"inside"
	.size	.L__unnamed_4, 7

	.type	.L__unnamed_5,@object
.L__unnamed_5:
	.asciz	"^{Thing=ii}"
	.size	.L__unnamed_5, 12

	.type	__objc_ivar_offset_value_Crate.inside,@object
	.data
	.globl	__objc_ivar_offset_value_Crate.inside
	.p2align	2
__objc_ivar_offset_value_Crate.inside:
	.word	4
	.size	__objc_ivar_offset_value_Crate.inside, 4

	.type	.ivar.offsets,@object
	.p2align	2
.ivar.offsets:
	.word	__objc_ivar_offset_value_Crate.count
	.word	__objc_ivar_offset_value_Crate.inside
	.size	.ivar.offsets, 8

	.type	.L__unnamed_6,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_6:
	.asciz	"load"
	.size	.L__unnamed_6, 5

	.type	.L__unnamed_7,@object
.L__unnamed_7:
	.asciz	"i8@0:4"
	.size	.L__unnamed_7, 7

	.type	.objc_method_list,@object
	.data
	.p2align	2
.objc_method_list:
	.word	0
	.word	1
	.word	.L__unnamed_6
	.word	.L__unnamed_7
	.word	_i_Crate__load
	.size	.objc_method_list, 20

	.type	.L__unnamed_8,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_8:
	.asciz	"capacity"
	.size	.L__unnamed_8, 9

	.type	.objc_method_list.1,@object
	.data
	.p2align	2
.objc_method_list.1:
	.word	0
	.word	1
	.word	.L__unnamed_8
	.word	.L__unnamed_7
	.word	_c_Crate__capacity
	.size	.objc_method_list.1, 20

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

	.type	__objc_ivar_offset_Crate.count,@object
	.globl	__objc_ivar_offset_Crate.count
	.p2align	2
__objc_ivar_offset_Crate.count:
	.word	.objc_ivar_list+12
	.size	__objc_ivar_offset_Crate.count, 4

	.type	__objc_ivar_offset_Crate.inside,@object
	.globl	__objc_ivar_offset_Crate.inside
	.p2align	2
__objc_ivar_offset_Crate.inside:
	.word	.objc_ivar_list+24
	.size	__objc_ivar_offset_Crate.inside, 4

	.type	.L.class_name,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.class_name:
	.asciz	"Crate"
	.size	.L.class_name, 6

	.type	_OBJC_METACLASS_Crate,@object
	.data
	.globl	_OBJC_METACLASS_Crate
	.p2align	2
_OBJC_METACLASS_Crate:
	.word	0
	.word	0
	.word	.L.class_name
	.word	0
	.word	18
	.word	72
	.word	0
	.word	.objc_method_list.1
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
	.size	_OBJC_METACLASS_Crate, 72

	.type	.objc_protocol_list,@object
	.local	.objc_protocol_list
	.comm	.objc_protocol_list,8,4
	.type	_OBJC_CLASS_Crate,@object
	.globl	_OBJC_CLASS_Crate
	.p2align	2
_OBJC_CLASS_Crate:
	.word	_OBJC_METACLASS_Crate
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
	.size	_OBJC_CLASS_Crate, 72

	.type	.L__unnamed_9,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_9:
	.asciz	"AnotherHack"
	.size	.L__unnamed_9, 12

	.type	.L__unnamed_10,@object
.L__unnamed_10:
	.asciz	"__ObjC_Protocol_Holder_Ugly_Hack"
	.size	.L__unnamed_10, 33

	.type	.objc_protocol_list.2,@object
	.local	.objc_protocol_list.2
	.comm	.objc_protocol_list.2,8,4
	.type	__unnamed_11,@object
	.data
	.p2align	2
__unnamed_11:
	.word	.L__unnamed_9
	.word	.L__unnamed_10
	.word	0
	.word	0
	.word	.objc_protocol_list.2
	.size	__unnamed_11, 20

	.type	.objc_selector_list,@object
	.local	.objc_selector_list
	.comm	.objc_selector_list,8,4
	.type	__unnamed_12,@object
	.p2align	2
__unnamed_12:
	.word	0
	.word	.objc_selector_list
	.half	1
	.half	1
	.word	_OBJC_CLASS_Crate
	.word	__unnamed_11
	.word	0
	.word	0
	.size	__unnamed_12, 28

	.type	.L.objc_source_file_name,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.objc_source_file_name:
	.asciz	"./crate.m"
	.size	.L.objc_source_file_name, 10

	.type	__unnamed_1,@object
	.data
	.p2align	2
__unnamed_1:
	.word	8
	.word	16
	.word	.L.objc_source_file_name
	.word	__unnamed_12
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
	.byte	6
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
	.byte	15
	.byte	0
	.byte	73
	.byte	19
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
	.byte	10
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
	.byte	11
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
	.byte	12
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
	.byte	13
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
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	14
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
	.byte	15
	.byte	22
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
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
	.byte	17
	.byte	15
	.byte	0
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
	.word	.Lfunc_end3-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	8
	.byte	5
	.byte	3
	.word	gthing
	.byte	3
	.word	.Linfo_string7
	.byte	8
	.byte	1
	.byte	3
	.byte	4
	.word	.Linfo_string4
	.word	88
	.byte	1
	.byte	4
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	88
	.byte	1
	.byte	5
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	6

	.word	.Linfo_string10
	.byte	8
	.byte	1
	.byte	11
	.byte	16
	.byte	7
	.word	.Linfo_string8
	.word	88
	.byte	1
	.byte	12
	.byte	0
	.byte	2
	.byte	7
	.word	.Linfo_string9
	.word	131
	.byte	1
	.byte	13
	.byte	4
	.byte	2
	.byte	0
	.byte	8
	.word	55
	.byte	9
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	161
	.word	.Linfo_string11
	.byte	1
	.byte	20

	.word	88
	.byte	10
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string15
	.word	304

	.byte	10
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string16
	.word	309

	.byte	0
	.byte	9
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	211
	.word	.Linfo_string12
	.byte	1
	.byte	23

	.word	88
	.byte	10
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string15
	.word	328

	.byte	10
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string16
	.word	309

	.byte	0
	.byte	11
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string13
	.byte	1
	.byte	29


	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string21
	.byte	1
	.byte	29
	.word	347
	.byte	0
	.byte	13
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string14
	.byte	1
	.byte	31

	.word	88

	.byte	14
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string22
	.byte	1
	.byte	32
	.word	55
	.byte	0
	.byte	8
	.word	95
	.byte	15
	.word	318
	.word	.Linfo_string18
	.byte	8
	.word	323
	.byte	16
	.word	.Linfo_string17

	.byte	15
	.word	337
	.word	.Linfo_string20
	.byte	8
	.word	342
	.byte	16
	.word	.Linfo_string19

	.byte	17
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"crate.m"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"gthing"
.Linfo_string4:
	.asciz	"weight"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"size"
.Linfo_string7:
	.asciz	"Thing"
.Linfo_string8:
	.asciz	"count"
.Linfo_string9:
	.asciz	"inside"
.Linfo_string10:
	.asciz	"Crate"
.Linfo_string11:
	.asciz	"-[Crate load]"
.Linfo_string12:
	.asciz	"+[Crate capacity]"
.Linfo_string13:
	.asciz	"__objc_exec_class"
.Linfo_string14:
	.asciz	"main"
.Linfo_string15:
	.asciz	"self"
.Linfo_string16:
	.asciz	"_cmd"
.Linfo_string17:
	.asciz	"objc_selector"
.Linfo_string18:
	.asciz	"SEL"
.Linfo_string19:
	.asciz	"objc_class"
.Linfo_string20:
	.asciz	"Class"
.Linfo_string21:
	.asciz	"module"
.Linfo_string22:
	.asciz	"local"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
