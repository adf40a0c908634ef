	.text
	.file	"u2.c"
	.file	1 "./u2.c"
	.globl	unit2_entry
	.p2align	2
	.type	unit2_entry,@function
unit2_entry:
.Lfunc_begin0:
	.loc	1 5 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 6 16 prologue_end
	ld [%fp+-4], %i0
	.loc	1 6 15 is_stmt 0
	st %i0, [%fp+-16]
	add %fp, -16, %i0
	or %i0, 4, %i0
	.loc	1 6 22
	sethi %hi(g2), %i1
	ld [%i1+%lo(g2)], %i1
	.loc	1 6 15
	st %i1, [%i0]
	.loc	1 7 12 is_stmt 1
	ld [%fp+-16], %i0
	.loc	1 7 3 is_stmt 0
	ret
	restore %i0, 1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	unit2_entry, .Lfunc_end0-unit2_entry
	.cfi_endproc

	.type	g2,@object
	.data
	.globl	g2
	.p2align	2
g2:
	.word	5
	.size	g2, 4

	.file	2 "././common.h"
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
	.byte	4
	.byte	1
	.byte	73
	.byte	19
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
	.byte	40
	.byte	0
	.byte	3
	.byte	14
	.byte	28
	.byte	15
	.byte	0
	.byte	0
	.byte	6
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
	.byte	8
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
	.byte	9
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
	.byte	10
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
	.byte	11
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
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	4
	.byte	5
	.byte	3
	.word	g2
	.byte	3
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	4
	.word	87
	.word	.Linfo_string8
	.byte	4
	.byte	1
	.byte	2
	.byte	5
	.word	.Linfo_string6
	.byte	0
	.byte	5
	.word	.Linfo_string7
	.byte	1
	.byte	0
	.byte	3
	.word	.Linfo_string5
	.byte	7
	.byte	4
	.byte	6
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	5

	.word	55

	.byte	7
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string10
	.byte	1
	.byte	5
	.word	55
	.byte	8
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string11
	.byte	1
	.byte	6
	.word	144
	.byte	0
	.byte	9
	.word	155
	.word	.Linfo_string15
	.byte	1
	.byte	3
	.byte	10
	.word	.Linfo_string14
	.byte	8
	.byte	2
	.byte	2
	.byte	11
	.word	.Linfo_string12
	.word	55
	.byte	2
	.byte	2
	.byte	0
	.byte	11
	.word	.Linfo_string13
	.word	55
	.byte	2
	.byte	2
	.byte	4
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"u2.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"g2"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"unsigned int"
.Linfo_string6:
	.asciz	"M_OFF"
.Linfo_string7:
	.asciz	"M_ON"
.Linfo_string8:
	.asciz	"mode"
.Linfo_string9:
	.asciz	"unit2_entry"
.Linfo_string10:
	.asciz	"seed"
.Linfo_string11:
	.asciz	"q"
.Linfo_string12:
	.asciz	"x"
.Linfo_string13:
	.asciz	"y"
.Linfo_string14:
	.asciz	"shared_point"
.Linfo_string15:
	.asciz	"point_t"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
