	.text
	.file	"u8.cc"
	.file	1 "./u8.cc"
	.globl	_Z3ovlPKc
	.p2align	2
	.type	_Z3ovlPKc,@function
_Z3ovlPKc:
.Lfunc_begin0:
	.loc	1 4 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 4 33 prologue_end
	ldsb [%i0], %i0
.Ltmp1:
	.loc	1 4 26 is_stmt 0
	ret
	restore
.Ltmp2:
.Lfunc_end0:
	.size	_Z3ovlPKc, .Lfunc_end0-_Z3ovlPKc
	.cfi_endproc

	.type	g_sz8,@object
	.data
	.globl	g_sz8
	.p2align	2
g_sz8:
	.word	8
	.size	g_sz8, 4

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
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
	.byte	22
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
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
	.byte	6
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
	.byte	7
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	8
	.byte	38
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
	.half	33
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	3
	.byte	5
	.byte	3
	.word	g_sz8
	.byte	3
	.word	66
	.word	.Linfo_string5
	.byte	1
	.byte	2
	.byte	4
	.word	.Linfo_string4
	.byte	7
	.byte	4
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string6
	.word	.Linfo_string7
	.byte	1
	.byte	4
	.word	114

	.byte	6
	.word	.Ldebug_loc0
	.word	.Linfo_string9
	.byte	1
	.byte	4
	.word	121
	.byte	0
	.byte	4
	.word	.Linfo_string8
	.byte	5
	.byte	4
	.byte	7
	.word	126
	.byte	8
	.word	131
	.byte	4
	.word	.Linfo_string10
	.byte	6
	.byte	1
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"u8.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"g_sz8"
.Linfo_string4:
	.asciz	"unsigned int"
.Linfo_string5:
	.asciz	"sz"
.Linfo_string6:
	.asciz	"_Z3ovlPKc"
.Linfo_string7:
	.asciz	"ovl"
.Linfo_string8:
	.asciz	"int"
.Linfo_string9:
	.asciz	"s"
.Linfo_string10:
	.asciz	"char"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
