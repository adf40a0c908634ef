	.text
	.file	"u7.cc"
	.file	1 "./u7.cc"
	.globl	_Z3ovld
	.p2align	2
	.type	_Z3ovld,@function
_Z3ovld:
.Lfunc_begin0:
	.loc	1 6 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	std %i0, [%fp+-8]
	ldd [%fp+-8], %f0
.Ltmp1:
	.loc	1 6 33 prologue_end
	faddd %f0, %f0, %f0
	.loc	1 6 24 is_stmt 0
	ret
	restore
.Ltmp2:
.Lfunc_end0:
	.size	_Z3ovld, .Lfunc_end0-_Z3ovld
	.cfi_endproc

	.globl	_Z2fbj
	.p2align	2
	.type	_Z2fbj,@function
_Z2fbj:
.Lfunc_begin1:
	.loc	1 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp3:
	.loc	1 7 44 prologue_end
	sethi %hi(g_sz7), %i1
	ld [%i1+%lo(g_sz7)], %i1
	.loc	1 7 16 is_stmt 0
	ret
	restore %i1, %i0, %o0
.Ltmp4:
.Lfunc_end1:
	.size	_Z2fbj, .Lfunc_end1-_Z2fbj
	.cfi_endproc

	.type	g_sz7,@object
	.data
	.globl	g_sz7
	.p2align	2
g_sz7:
	.word	7
	.size	g_sz7, 4

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Ltmp0-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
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
	.word	.Lfunc_end1-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	5
	.byte	5
	.byte	3
	.word	g_sz7
	.byte	3
	.word	66
	.word	.Linfo_string6
	.byte	1
	.byte	4
	.byte	3
	.word	77
	.word	.Linfo_string5
	.byte	1
	.byte	3
	.byte	4
	.word	.Linfo_string4
	.byte	7
	.byte	4
	.byte	4
	.word	.Linfo_string7
	.byte	5
	.byte	4
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string8
	.word	.Linfo_string9
	.byte	1
	.byte	6
	.word	171

	.byte	6
	.word	.Ldebug_loc0
	.word	.Linfo_string13
	.byte	1
	.byte	6
	.word	171
	.byte	0
	.byte	5
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string11
	.word	.Linfo_string12
	.byte	1
	.byte	7
	.word	84

	.byte	7
	.byte	1
	.byte	104
	.word	.Linfo_string14
	.byte	1
	.byte	7
	.word	55
	.byte	0
	.byte	4
	.word	.Linfo_string10
	.byte	4
	.byte	8
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"u7.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"g_sz7"
.Linfo_string4:
	.asciz	"unsigned int"
.Linfo_string5:
	.asciz	"usz"
.Linfo_string6:
	.asciz	"sz"
.Linfo_string7:
	.asciz	"int"
.Linfo_string8:
	.asciz	"_Z3ovld"
.Linfo_string9:
	.asciz	"ovl"
.Linfo_string10:
	.asciz	"double"
.Linfo_string11:
	.asciz	"_Z2fbj"
.Linfo_string12:
	.asciz	"fb"
.Linfo_string13:
	.asciz	"x"
.Linfo_string14:
	.asciz	"v"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
