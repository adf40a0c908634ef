	.text
	.file	"tags1.c"
	.file	1 "./tags1.c"
	.globl	_Z11tags1_entryi
	.p2align	2
	.type	_Z11tags1_entryi,@function
_Z11tags1_entryi:
.Lfunc_begin0:
	.loc	1 5 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 5 36 prologue_end
	ld [%fp+-4], %i0
	.loc	1 5 43 is_stmt 0
	sethi %hi(node), %i1
	ld [%i1+%lo(node)], %i1
	.loc	1 5 41
	add %i0, %i1, %i0
	.loc	1 5 50
	sethi %hi(mode), %i1
	ld [%i1+%lo(mode)], %i1
	.loc	1 5 29
	ret
	restore %i0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	_Z11tags1_entryi, .Lfunc_end0-_Z11tags1_entryi
	.cfi_endproc

	.type	node,@object
	.data
	.globl	node
	.p2align	2
node:
	.word	7
	.size	node, 4

	.type	mode,@object
	.globl	mode
	.p2align	2
mode:
	.word	3
	.size	mode, 4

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
	.byte	4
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
	.byte	5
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
	.byte	6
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
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	2
	.byte	5
	.byte	3
	.word	node
	.byte	3
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string5
	.word	79

	.byte	1
	.byte	4
	.byte	5
	.byte	3
	.word	mode
	.byte	4
	.word	55
	.word	.Linfo_string6
	.byte	1
	.byte	3
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.word	.Linfo_string8
	.byte	1
	.byte	5
	.word	55

	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string9
	.byte	1
	.byte	5
	.word	55
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"tags1.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"node"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"mode"
.Linfo_string6:
	.asciz	"item"
.Linfo_string7:
	.asciz	"_Z11tags1_entryi"
.Linfo_string8:
	.asciz	"tags1_entry"
.Linfo_string9:
	.asciz	"seed"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
