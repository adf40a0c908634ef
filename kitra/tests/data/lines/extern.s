	.text
	.file	"extern.c"
	.globl	first
	.p2align	2
	.type	first,@function
first:
.Lfunc_begin0:
	.file	1 "/src/extern.c"
	.loc	1 6 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 7 11 prologue_end
	ld [%fp+-4], %i0
	.loc	1 7 13 is_stmt 0
	add %i0, 1, %i0
	.loc	1 7 7
	st %i0, [%fp+-8]
	.loc	1 8 10 is_stmt 1
	call helper
	ld [%fp+-8], %o0
	.loc	1 8 3 is_stmt 0
	ret
	restore %g0, %o0, %o0
.Ltmp1:
.Lfunc_end0:
	.size	first, .Lfunc_end0-first
	.cfi_endproc

	.globl	second
	.p2align	2
	.type	second,@function
second:
.Lfunc_begin1:
	.loc	1 11 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 12 10 prologue_end
	sethi %hi(limit), %i0
	ld [%i0+%lo(limit)], %i0
	.loc	1 12 18 is_stmt 0
	call helper
	mov	2, %o0
	.loc	1 12 3
	ret
	restore %i0, %o0, %o0
.Ltmp3:
.Lfunc_end1:
	.size	second, .Lfunc_end1-second
	.cfi_endproc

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
	.byte	3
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
	.byte	4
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
	.byte	5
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
	.half	12
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.byte	2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string3
	.byte	1
	.byte	6

	.word	109

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string6
	.byte	1
	.byte	6
	.word	109
	.byte	4
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string7
	.byte	1
	.byte	7
	.word	109
	.byte	0
	.byte	5
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string5
	.byte	1
	.byte	11

	.word	109

	.byte	6
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"extern.c"
.Linfo_string2:
	.asciz	"/src"
.Linfo_string3:
	.asciz	"first"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"second"
.Linfo_string6:
	.asciz	"v"
.Linfo_string7:
	.asciz	"w"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
