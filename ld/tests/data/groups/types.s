	.text
	.file	"types.cc"
	.file	1 "./types.cc"
	.section	.debug_types,"G",@progbits,f8571eb688d36e9c,comdat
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
	.byte	1
	.byte	3
	.word	.Linfo_string4
	.word	64
	.byte	1
	.byte	1
	.byte	0
	.byte	3
	.word	.Linfo_string6
	.word	64
	.byte	1
	.byte	1
	.byte	4
	.byte	0
	.byte	4
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.text
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 3 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 3 39 prologue_end
	sethi %hi(origin), %i1
	ld [%i1+%lo(origin)], %i0
	add %i1, %lo(origin), %i1
	.loc	1 3 50 is_stmt 0
	ld [%i1+4], %i1
	.loc	1 3 25
	ret
	restore %i0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.type	origin,@object
	.section	.bss,#alloc,#write
	.globl	origin
	.p2align	2
origin:
	.skip	8
	.size	origin, 8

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
	.byte	6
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
	.byte	7
	.byte	19
	.byte	0
	.byte	60
	.byte	25
	.byte	105
	.byte	32
	.byte	0
	.byte	0
	.byte	8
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
	.byte	0
	.section	.debug_info
.Lcu_begin0:
	.word	.Ldebug_info_end1-.Ldebug_info_start1
.Ldebug_info_start1:
	.half	4
	.word	.debug_abbrev
	.byte	4
	.byte	5
	.word	.Linfo_string0
	.half	33
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	6
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	2
	.byte	5
	.byte	3
	.word	origin
	.byte	7

	.word	4166459062
	.word	2295557788
	.byte	8
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	3
	.word	85

	.byte	4
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	0
.Ldebug_info_end1:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"types.cc"
.Linfo_string2:
	.asciz	"."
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
	.asciz	"main"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
