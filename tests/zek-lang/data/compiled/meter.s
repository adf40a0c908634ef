	.text
	.file	"meter.mm"
	.file	1 "./meter.mm"
	.globl	_ZN4acct6notifyEi
	.p2align	2
	.type	_ZN4acct6notifyEi,@function
_ZN4acct6notifyEi:
.Lfunc_begin0:
	.loc	1 12 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 12 28 prologue_end
	ld [%fp+-4], %i0
	.loc	1 12 21 is_stmt 0
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	_ZN4acct6notifyEi, .Lfunc_end0-_ZN4acct6notifyEi
	.cfi_endproc

	.p2align	2
	.type	__cxx_global_var_init,@function
__cxx_global_var_init:
.Lfunc_begin1:
	.loc	1 0 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 13 6 prologue_end
	sethi %hi(_ZN4acct5gruleE), %i0
	call _ZN4acct4RuleC2Ev
	add %i0, %lo(_ZN4acct5gruleE), %o0
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	__cxx_global_var_init, .Lfunc_end1-__cxx_global_var_init
	.cfi_endproc

	.section	.text._ZN4acct4RuleC2Ev,#alloc,#execinstr
	.weak	_ZN4acct4RuleC2Ev
	.p2align	2
	.type	_ZN4acct4RuleC2Ev,@function
_ZN4acct4RuleC2Ev:
.Lfunc_begin2:
	.loc	1 5 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp4:
	.loc	1 5 8 prologue_end
	sethi %hi(_ZTVN4acct4RuleE), %i1
	add %i1, %lo(_ZTVN4acct4RuleE), %i1
	add %i1, 8, %i1
	st %i1, [%i0]
	ret
	restore
.Ltmp5:
.Lfunc_end2:
	.size	_ZN4acct4RuleC2Ev, .Lfunc_end2-_ZN4acct4RuleC2Ev
	.cfi_endproc

	.text
	.p2align	2
	.type	__cxx_global_var_init.1,@function
__cxx_global_var_init.1:
.Lfunc_begin3:
	.loc	1 0 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp6:
	.loc	1 16 16 prologue_end
	sethi %hi(ghalf), %i0
	call _ZN4acct8HalfRuleC2Ev
	add %i0, %lo(ghalf), %o0
	ret
	restore
.Ltmp7:
.Lfunc_end3:
	.size	__cxx_global_var_init.1, .Lfunc_end3-__cxx_global_var_init.1
	.cfi_endproc

	.section	.text._ZN4acct8HalfRuleC2Ev,#alloc,#execinstr
	.weak	_ZN4acct8HalfRuleC2Ev
	.p2align	2
	.type	_ZN4acct8HalfRuleC2Ev,@function
_ZN4acct8HalfRuleC2Ev:
.Lfunc_begin4:
	.loc	1 9 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp8:
	.loc	1 9 8 prologue_end
	call _ZN4acct4RuleC2Ev
	mov	%i0, %o0
	sethi %hi(_ZTVN4acct8HalfRuleE), %i1
	add %i1, %lo(_ZTVN4acct8HalfRuleE), %i1
	add %i1, 8, %i1
	st %i1, [%i0]
	ret
	restore
.Ltmp9:
.Lfunc_end4:
	.size	_ZN4acct8HalfRuleC2Ev, .Lfunc_end4-_ZN4acct8HalfRuleC2Ev
	.cfi_endproc

	.text
	.p2align	2
	.type	_i_Meter__peek,@function
_i_Meter__peek:
.Lfunc_begin5:
	.loc	1 28 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp10:
	.loc	1 0 0 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 29 10 prologue_end is_stmt 1
	ld [%i0+4], %i0
	.loc	1 29 3 is_stmt 0
	ret
	restore
.Ltmp11:
.Lfunc_end5:
	.size	_i_Meter__peek, .Lfunc_end5-_i_Meter__peek
	.cfi_endproc

	.p2align	2
	.type	_i_Meter__record_,@function
_i_Meter__record_:
.Lfunc_begin6:
	.loc	1 31 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	st %i2, [%fp+-12]
.Ltmp12:
	.loc	1 32 11 prologue_end
	ld [%fp+-12], %o0
	.loc	1 32 13 is_stmt 0
	ld [%o0], %i0
	ld [%i0], %i0
	call %i0
	mov	30, %o1
	.loc	1 0 0
	ld [%fp+-4], %i0
	.loc	1 32 9
	st %o0, [%i0+4]
	.loc	1 0 0
	ld [%fp+-4], %i0
	.loc	1 33 10 is_stmt 1
	call _ZN4acct6notifyEi
	ld [%i0+4], %o0
	.loc	1 33 3 is_stmt 0
	ret
	restore %g0, %o0, %o0
.Ltmp13:
.Lfunc_end6:
	.size	_i_Meter__record_, .Lfunc_end6-_i_Meter__record_
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin7:
	.loc	1 43 0 is_stmt 1
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp14:
	.loc	1 44 10 prologue_end
	sethi %hi(gmeter), %i0
	add %i0, %lo(gmeter), %i0
	st %i0, [%fp+-8]
	.loc	1 45 11
	ld [%fp+-8], %o0
	.loc	1 45 10 is_stmt 0
	st %o0, [%fp+-12]
	sethi %hi(.objc_selector_list), %i0
	add %i0, %lo(.objc_selector_list), %o1
	call objc_msg_lookup
	st %o1, [%fp+-16]
	ld [%fp+-16], %o1
	mov	%o0, %i0
	ld [%fp+-12], %o0
	sethi %hi(ghalf), %i1
	call %i0
	add %i1, %lo(ghalf), %o2
	.loc	1 45 3
	ret
	restore %g0, %o0, %o0
.Ltmp15:
.Lfunc_end7:
	.size	main, .Lfunc_end7-main
	.cfi_endproc

	.section	.text._ZNK4acct4Rule5limitEi,#alloc,#execinstr
	.weak	_ZNK4acct4Rule5limitEi
	.p2align	2
	.type	_ZNK4acct4Rule5limitEi,@function
_ZNK4acct4Rule5limitEi:
.Lfunc_begin8:
	.loc	1 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i1
.Ltmp16:
	.loc	1 7 43 prologue_end
	ld [%fp+-8], %i0
	.loc	1 7 47 is_stmt 0
	ld [%i1+4], %i1
	.loc	1 7 36
	ret
	restore %i0, %i1, %o0
.Ltmp17:
.Lfunc_end8:
	.size	_ZNK4acct4Rule5limitEi, .Lfunc_end8-_ZNK4acct4Rule5limitEi
	.cfi_endproc

	.section	.text._ZNK4acct8HalfRule5limitEi,#alloc,#execinstr
	.weak	_ZNK4acct8HalfRule5limitEi
	.p2align	2
	.type	_ZNK4acct8HalfRule5limitEi,@function
_ZNK4acct8HalfRule5limitEi:
.Lfunc_begin9:
	.loc	1 10 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp18:
	.loc	1 10 44 prologue_end
	ld [%fp+-8], %i0
	.loc	1 10 46 is_stmt 0
	srl %i0, 31, %i1
	add %i0, %i1, %i0
	sra %i0, 1, %i0
	.loc	1 10 37
	ret
	restore
.Ltmp19:
.Lfunc_end9:
	.size	_ZNK4acct8HalfRule5limitEi, .Lfunc_end9-_ZNK4acct8HalfRule5limitEi
	.cfi_endproc

	.text
	.p2align	2
	.type	_GLOBAL__sub_I_meter.mm,@function
_GLOBAL__sub_I_meter.mm:
.Lfunc_begin10:
	.loc	1 0 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp20:
	call __cxx_global_var_init
	nop
	call __cxx_global_var_init.1
	nop
	ret
	restore
.Ltmp21:
.Lfunc_end10:
	.size	_GLOBAL__sub_I_meter.mm, .Lfunc_end10-_GLOBAL__sub_I_meter.mm
	.cfi_endproc

	.p2align	2
	.type	.objc_load_function,@function
.objc_load_function:
.Lfunc_begin11:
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
.Lfunc_end11:
	.size	.objc_load_function, .Lfunc_end11-.objc_load_function
	.cfi_endproc

	.type	_ZN4acct5gruleE,@object
	.section	.bss,#alloc,#write
	.globl	_ZN4acct5gruleE
	.p2align	2
_ZN4acct5gruleE:
	.skip	8
	.size	_ZN4acct5gruleE, 8

	.type	ghalf,@object
	.globl	ghalf
	.p2align	2
ghalf:
	.skip	8
	.size	ghalf, 8

	.type	__objc_class_name_Meter,@object
	.globl	__objc_class_name_Meter
	.p2align	2
__objc_class_name_Meter:
	.word	0
	.size	__objc_class_name_Meter, 4

	.type	.L__unnamed_2,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_2:
	.asciz	"isa"
	.size	.L__unnamed_2, 4

	.type	.L__unnamed_3,@object
.L__unnamed_3:
	.asciz	"#"
	.size	.L__unnamed_3, 2

	.type	__objc_ivar_offset_value_Meter.isa,@object
	.section	.bss,#alloc,#write
	.globl	__objc_ivar_offset_value_Meter.isa
	.p2align	2
__objc_ivar_offset_value_Meter.isa:
	.word	0
	.size	__objc_ivar_offset_value_Meter.isa, 4

	.type	.L__unnamed_4,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_4:
	.asciz	"total"
	.size	.L__unnamed_4, 6

	.type	.L__unnamed_5,@object
.L__unnamed_5:
	.asciz	"i"
	.size	.L__unnamed_5, 2

	.type	__objc_ivar_offset_value_Meter.total,@object
	.data
	.globl	__objc_ivar_offset_value_Meter.total
	.p2align	2
__objc_ivar_offset_value_Meter.total:
	.word	4
	.size	__objc_ivar_offset_value_Meter.total, 4

	.type	.ivar.offsets,@object
	.p2align	2
.ivar.offsets:
	.word	__objc_ivar_offset_value_Meter.isa
	.word	__objc_ivar_offset_value_Meter.total
	.size	.ivar.offsets, 8

	.type	.L__unnamed_6,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_6:
	.asciz	"peek"
	.size	.L__unnamed_6, 5

	.type	.L__unnamed_7,@object
.L__unnamed_7:
	.asciz	"i8@0:4"
	.size	.L__unnamed_7, 7

	.type	.L__unnamed_8,@object
.L__unnamed_8:
	.asciz	"record:"
	.size	.L__unnamed_8, 8

	.type	.L__unnamed_9,@object
.L__unnamed_9:
	.asciz	"i12@0:4r^{Rule=^^?i}8"
	.size	.L__unnamed_9, 22

	.type	.objc_method_list,@object
	.data
	.p2align	2
.objc_method_list:
	.word	0
	.word	2
	.word	.L__unnamed_6
	.word	.L__unnamed_7
	.word	_i_Meter__peek
	.word	.L__unnamed_8
	.word	.L__unnamed_9
	.word	_i_Meter__record_
	.size	.objc_method_list, 32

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

	.type	__objc_ivar_offset_Meter.isa,@object
	.globl	__objc_ivar_offset_Meter.isa
	.p2align	2
__objc_ivar_offset_Meter.isa:
	.word	.objc_ivar_list+12
	.size	__objc_ivar_offset_Meter.isa, 4

	.type	__objc_ivar_offset_Meter.total,@object
	.globl	__objc_ivar_offset_Meter.total
	.p2align	2
__objc_ivar_offset_Meter.total:
	.word	.objc_ivar_list+24
	.size	__objc_ivar_offset_Meter.total, 4

	.type	.L.class_name,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.class_name:
	.asciz	"Meter"
	.size	.L.class_name, 6

	.type	_OBJC_METACLASS_Meter,@object
	.data
	.globl	_OBJC_METACLASS_Meter
	.p2align	2
_OBJC_METACLASS_Meter:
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
	.size	_OBJC_METACLASS_Meter, 72

	.type	.objc_protocol_list,@object
	.local	.objc_protocol_list
	.comm	.objc_protocol_list,8,4
	.type	_OBJC_CLASS_Meter,@object
	.globl	_OBJC_CLASS_Meter
	.p2align	2
_OBJC_CLASS_Meter:
	.word	_OBJC_METACLASS_Meter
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
	.size	_OBJC_CLASS_Meter, 72

	.type	gmeter,@object
	.globl	gmeter
	.p2align	2
gmeter:
	.word	_OBJC_CLASS_Meter
	.word	0
	.size	gmeter, 8

	.type	_ZTVN4acct4RuleE,@object
	.section	.rodata._ZTVN4acct4RuleE,#alloc
	.weak	_ZTVN4acct4RuleE
	.p2align	2
_ZTVN4acct4RuleE:
	.word	0
	.word	0
	.word	_ZNK4acct4Rule5limitEi
	.size	_ZTVN4acct4RuleE, 12

	.type	_ZTVN4acct8HalfRuleE,@object
	.section	.rodata._ZTVN4acct8HalfRuleE,#alloc
	.weak	_ZTVN4acct8HalfRuleE
	.p2align	2
_ZTVN4acct8HalfRuleE:
	.word	0
	.word	0
	.word	_ZNK4acct8HalfRule5limitEi
	.size	_ZTVN4acct8HalfRuleE, 12

	.type	.L__unnamed_10,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L__unnamed_10:
	.asciz	"AnotherHack"
	.size	.L__unnamed_10, 12

	.type	.L__unnamed_11,@object
.L__unnamed_11:
	.asciz	"__ObjC_Protocol_Holder_Ugly_Hack"
	.size	.L__unnamed_11, 33

	.type	.objc_protocol_list.2,@object
	.local	.objc_protocol_list.2
	.comm	.objc_protocol_list.2,8,4
	.type	__unnamed_12,@object
	.data
	.p2align	2
__unnamed_12:
	.word	.L__unnamed_10
	.word	.L__unnamed_11
	.word	0
	.word	0
	.word	.objc_protocol_list.2
	.size	__unnamed_12, 20

	.type	".objc_sel_namerecord:",@object
	.section	".rodata..objc_sel_namerecord:",#alloc
	.weak	".objc_sel_namerecord:"
".objc_sel_namerecord:":
	.asciz	"record:"
	.size	".objc_sel_namerecord:", 8

	.type	.objc_selector_list,@object
	.data
	.p2align	2
.objc_selector_list:
	.word	".objc_sel_namerecord:"
	.word	.L__unnamed_9
	.skip	8
	.size	.objc_selector_list, 16

	.type	__unnamed_13,@object
	.p2align	2
__unnamed_13:
	.word	1
	.word	.objc_selector_list
	.half	1
	.half	1
	.word	_OBJC_CLASS_Meter
	.word	__unnamed_12
	.word	0
	.word	0
	.size	__unnamed_13, 28

	.type	.L.objc_source_file_name,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.objc_source_file_name:
	.asciz	"./meter.mm"
	.size	.L.objc_source_file_name, 11

	.type	__unnamed_1,@object
	.data
	.p2align	2
__unnamed_1:
	.word	8
	.word	16
	.word	.L.objc_source_file_name
	.word	__unnamed_13
	.size	__unnamed_1, 16

	.section	.init_array,#alloc,#write
	.p2align	2
	.word	_GLOBAL__sub_I_meter.mm
	.word	.objc_load_function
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
	.byte	4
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
	.byte	11
	.byte	28
	.byte	0
	.byte	73
	.byte	19
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	12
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
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	15
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	16
	.byte	21
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	17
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
	.byte	18
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	19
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
	.byte	20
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
	.byte	21
	.byte	15
	.byte	0
	.byte	0
	.byte	0
	.byte	22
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
	.byte	23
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
	.byte	24
	.byte	22
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	25
	.byte	19
	.byte	0
	.byte	3
	.byte	14
	.byte	60
	.byte	25
	.byte	0
	.byte	0
	.byte	26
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
	.byte	27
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
	.byte	28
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
	.byte	29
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
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	30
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
	.byte	31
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
	.byte	32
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
	.byte	33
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
	.byte	34
	.byte	16
	.byte	0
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
	.half	17
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	0
	.word	.Ldebug_ranges0
	.byte	2
	.word	.Linfo_string3
	.byte	3
	.word	.Linfo_string4
	.word	64

	.byte	1
	.byte	13
	.byte	5
	.byte	3
	.word	_ZN4acct5gruleE
	.word	.Linfo_string12
	.byte	4
	.word	64
	.byte	4
	.word	.Linfo_string11
	.byte	8
	.byte	1
	.byte	5
	.byte	5
	.word	.Linfo_string5
	.word	251
	.byte	0

	.byte	6
	.word	.Linfo_string8
	.word	270
	.byte	1
	.byte	6
	.byte	4
	.byte	7
	.word	.Linfo_string9
	.word	.Linfo_string10
	.byte	1
	.byte	7
	.word	270
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	64
	.byte	8
	.word	277

	.byte	9
	.word	270
	.byte	0
	.byte	10
	.word	.Linfo_string11



	.byte	8
	.word	441

	.byte	0
	.byte	0
	.byte	4
	.word	64
	.byte	4
	.word	.Linfo_string15
	.byte	8
	.byte	1
	.byte	9
	.byte	11
	.word	64
	.byte	0
	.byte	7
	.word	.Linfo_string14
	.word	.Linfo_string10
	.byte	1
	.byte	10
	.word	270
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	145
	.byte	8
	.word	304

	.byte	9
	.word	270
	.byte	0
	.byte	10
	.word	.Linfo_string15



	.byte	8
	.word	499

	.byte	0
	.byte	0
	.byte	12
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string23
	.word	.Linfo_string24
	.byte	1
	.byte	12
	.word	270

	.byte	13
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string33
	.byte	1
	.byte	12
	.word	270
	.byte	0
	.byte	0
	.byte	14
	.word	256
	.byte	15
	.word	265
	.word	.Linfo_string7
	.byte	16
	.word	270
	.byte	17
	.word	.Linfo_string6
	.byte	5
	.byte	4
	.byte	14
	.word	282
	.byte	18
	.word	64
	.byte	19
	.word	.Linfo_string13
	.word	145

	.byte	1
	.byte	16
	.byte	5
	.byte	3
	.word	ghalf
	.byte	14
	.word	309
	.byte	18
	.word	145
	.byte	19
	.word	.Linfo_string16
	.word	331

	.byte	1
	.byte	41
	.byte	5
	.byte	3
	.word	gmeter
	.byte	20
	.byte	5
	.word	.Linfo_string19
	.byte	8
	.byte	1
	.byte	38
	.byte	6
	.word	.Linfo_string17
	.word	365
	.byte	1
	.byte	39
	.byte	0
	.byte	6
	.word	.Linfo_string18
	.word	270
	.byte	1
	.byte	40
	.byte	4
	.byte	0
	.byte	21
	.byte	14
	.word	371
	.byte	22

	.word	.Linfo_string22
	.byte	8
	.byte	1
	.byte	19
	.byte	17
	.byte	23
	.word	.Linfo_string17
	.word	407
	.byte	1
	.byte	20
	.byte	0
	.byte	2
	.byte	23
	.word	.Linfo_string18
	.word	270
	.byte	1
	.byte	21
	.byte	4
	.byte	2
	.byte	0
	.byte	24
	.word	416
	.word	.Linfo_string21
	.byte	14
	.word	421
	.byte	25
	.word	.Linfo_string20

	.byte	26
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string25

	.byte	14
	.word	64
	.byte	27
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	471
	.byte	1
	.byte	5
	.word	.Linfo_string26
	.word	133
	.byte	28
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string34
	.word	799

	.byte	0
	.byte	26
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string27

	.byte	14
	.word	145
	.byte	27
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	529
	.byte	1
	.byte	9
	.word	.Linfo_string28
	.word	198
	.byte	28
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string34
	.word	804

	.byte	0
	.byte	29
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	567
	.word	.Linfo_string29
	.byte	1
	.byte	28
	.word	270
	.byte	28
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string35
	.word	366

	.byte	28
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string36
	.word	809

	.byte	0
	.byte	29
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	617
	.word	.Linfo_string30
	.byte	1
	.byte	31
	.word	270
	.byte	28
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string35
	.word	366

	.byte	28
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string36
	.word	809

	.byte	13
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string39
	.byte	1
	.byte	31
	.word	828
	.byte	0
	.byte	30
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	.Linfo_string31
	.byte	1
	.byte	43
	.word	270

	.byte	31
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string40
	.byte	1
	.byte	44
	.word	366
	.byte	0
	.byte	32
	.word	.Lfunc_begin8
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110
	.word	711
	.word	99
	.byte	28
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string34
	.word	833

	.byte	13
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string33
	.byte	1
	.byte	7
	.word	270
	.byte	0
	.byte	32
	.word	.Lfunc_begin9
	.word	.Lfunc_end9-.Lfunc_begin9
	.byte	1
	.byte	110
	.word	757
	.word	164
	.byte	28
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string34
	.word	838

	.byte	13
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string33
	.byte	1
	.byte	10
	.word	270
	.byte	0
	.byte	33
	.word	.Lfunc_begin10
	.word	.Lfunc_end10-.Lfunc_begin10
	.byte	1
	.byte	110
	.word	.Linfo_string32

	.byte	14
	.word	64
	.byte	14
	.word	145
	.byte	24
	.word	818
	.word	.Linfo_string38
	.byte	14
	.word	823
	.byte	25
	.word	.Linfo_string37

	.byte	34
	.word	282
	.byte	14
	.word	282
	.byte	14
	.word	309
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Lfunc_begin0
	.word	.Lfunc_end1
	.word	.Lfunc_begin3
	.word	.Lfunc_end3
	.word	.Lfunc_begin5
	.word	.Lfunc_end7
	.word	.Lfunc_begin10
	.word	.Lfunc_end10
	.word	.Lfunc_begin2
	.word	.Lfunc_end2
	.word	.Lfunc_begin4
	.word	.Lfunc_end4
	.word	.Lfunc_begin8
	.word	.Lfunc_end8
	.word	.Lfunc_begin9
	.word	.Lfunc_end9
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"meter.mm"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"acct"
.Linfo_string4:
	.asciz	"grule"
.Linfo_string5:
	.asciz	"_vptr$Rule"
.Linfo_string6:
	.asciz	"int"
.Linfo_string7:
	.asciz	"__vtbl_ptr_type"
.Linfo_string8:
	.asciz	"base"
.Linfo_string9:
	.asciz	"_ZNK4acct4Rule5limitEi"
.Linfo_string10:
	.asciz	"limit"
.Linfo_string11:
	.asciz	"Rule"
.Linfo_string12:
	.asciz	"_ZN4acct5gruleE"
.Linfo_string13:
	.asciz	"ghalf"
.Linfo_string14:
	.asciz	"_ZNK4acct8HalfRule5limitEi"
.Linfo_string15:
	.asciz	"HalfRule"
.Linfo_string16:
	.asciz	"gmeter"
.Linfo_string17:
	.asciz	"isa"
.Linfo_string18:
	.asciz	"total"
.Linfo_string19:
	.asciz	"meter_object"
.Linfo_string20:
	.asciz	"objc_class"
.Linfo_string21:
	.asciz	"Class"
.Linfo_string22:
	.asciz	"Meter"
.Linfo_string23:
	.asciz	"_ZN4acct6notifyEi"
.Linfo_string24:
	.asciz	"notify"
.Linfo_string25:
	.asciz	"__cxx_global_var_init"
.Linfo_string26:
	.asciz	"_ZN4acct4RuleC2Ev"
.Linfo_string27:
	.asciz	"__cxx_global_var_init.1"
.Linfo_string28:
	.asciz	"_ZN4acct8HalfRuleC2Ev"
.Linfo_string29:
	.asciz	"-[Meter peek]"
.Linfo_string30:
	.asciz	"-[Meter record:]"
.Linfo_string31:
	.asciz	"main"
.Linfo_string32:
	.asciz	"_GLOBAL__sub_I_meter.mm"
.Linfo_string33:
	.asciz	"v"
.Linfo_string34:
	.asciz	"this"
.Linfo_string35:
	.asciz	"self"
.Linfo_string36:
	.asciz	"_cmd"
.Linfo_string37:
	.asciz	"objc_selector"
.Linfo_string38:
	.asciz	"SEL"
.Linfo_string39:
	.asciz	"r"
.Linfo_string40:
	.asciz	"m"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
