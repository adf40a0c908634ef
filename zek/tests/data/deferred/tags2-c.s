	.text
	.file	"tags2.c"
	.file	1 "./tags2.c"
	.file	2 "././tags.h"
	.globl	cell
	.p2align	2
	.type	cell,@function
cell:
.Lfunc_begin0:
	.loc	1 4 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 4 26 prologue_end
	ld [%fp+-4], %i0
	.loc	1 4 28 is_stmt 0
	sll %i0, 1, %i0
	.loc	1 4 19
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	cell, .Lfunc_end0-cell
	.cfi_endproc

	.globl	tags2_entry
	.p2align	2
	.type	tags2_entry,@function
tags2_entry:
.Lfunc_begin1:
	.loc	1 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp2:
	.loc	1 8 19 prologue_end
	st %g0, [%fp+-16]
	add %fp, -16, %i0
	or %i0, 4, %i0
	.loc	1 8 23 is_stmt 0
	ld [%fp+-4], %i1
	.loc	1 8 19
	st %i1, [%i0]
	.loc	1 9 10 is_stmt 1
	call cell
	ld [%i0], %o0
	.loc	1 9 32 is_stmt 0
	sethi %hi(spare), %i0
	ld [%i0+%lo(spare)], %i0
	.loc	1 9 24
	add %o0, %i0, %i0
	.loc	1 9 61
	sethi %hi(slot), %i1
	ld [%i1+%lo(slot)], %i1
	.loc	1 9 39
	add %i0, %i1, %i0
	.loc	1 9 3
	ret
	restore %i0, 1, %o0
.Ltmp3:
.Lfunc_end1:
	.size	tags2_entry, .Lfunc_end1-tags2_entry
	.cfi_endproc

	.type	spare,@object
	.data
	.globl	spare
	.p2align	2
spare:
	.word	4
	.size	spare, 4

	.type	slot,@object
	.section	.bss,#alloc,#write
	.globl	slot
	.p2align	2
slot:
	.skip	4
	.size	slot, 4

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
	.byte	23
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
	.byte	7
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	8
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	9
	.byte	36
	.byte	0
	.byte	3
	.byte	14
	.byte	11
	.byte	11
	.byte	62
	.byte	11
	.byte	0
	.byte	0
	.byte	10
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
	.byte	11
	.byte	40
	.byte	0
	.byte	3
	.byte	14
	.byte	28
	.byte	15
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
	.byte	15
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
	.half	12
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
	.word	spare
	.byte	3
	.word	.Linfo_string6
	.byte	4
	.byte	1
	.byte	2
	.byte	4
	.word	.Linfo_string4
	.word	76
	.byte	1
	.byte	2
	.byte	0
	.byte	0
	.byte	5
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string7
	.word	100

	.byte	1
	.byte	6
	.byte	5
	.byte	3
	.word	slot
	.byte	6
	.word	.Linfo_string12
	.byte	4
	.byte	1
	.byte	3
	.byte	4
	.word	.Linfo_string8
	.word	76
	.byte	1
	.byte	3
	.byte	0
	.byte	4
	.word	.Linfo_string9
	.word	133
	.byte	1
	.byte	3
	.byte	0
	.byte	0
	.byte	7
	.word	145
	.byte	8
	.word	152
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string10
	.byte	6
	.byte	1
	.byte	9
	.word	.Linfo_string11
	.byte	8
	.byte	7
	.byte	10
	.word	184
	.word	.Linfo_string16
	.byte	4
	.byte	2
	.byte	4
	.byte	11
	.word	.Linfo_string14
	.byte	0
	.byte	11
	.word	.Linfo_string15
	.byte	1
	.byte	0
	.byte	5
	.word	.Linfo_string13
	.byte	7
	.byte	4
	.byte	12
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string12
	.byte	1
	.byte	4

	.word	76

	.byte	13
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string18
	.byte	1
	.byte	4
	.word	76
	.byte	0
	.byte	12
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string17
	.byte	1
	.byte	7

	.word	76

	.byte	13
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string19
	.byte	1
	.byte	7
	.word	76
	.byte	14
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string20
	.byte	1
	.byte	8
	.word	277
	.byte	0
	.byte	3
	.word	.Linfo_string23
	.byte	8
	.byte	2
	.byte	3
	.byte	4
	.word	.Linfo_string21
	.word	310
	.byte	2
	.byte	3
	.byte	0
	.byte	4
	.word	.Linfo_string22
	.word	76
	.byte	2
	.byte	3
	.byte	4
	.byte	0
	.byte	15
	.word	277
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"tags2.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"spare"
.Linfo_string4:
	.asciz	"weight"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"item"
.Linfo_string7:
	.asciz	"slot"
.Linfo_string8:
	.asciz	"i"
.Linfo_string9:
	.asciz	"c"
.Linfo_string10:
	.asciz	"char"
.Linfo_string11:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string12:
	.asciz	"cell"
.Linfo_string13:
	.asciz	"unsigned int"
.Linfo_string14:
	.asciz	"MODE_OFF"
.Linfo_string15:
	.asciz	"MODE_ON"
.Linfo_string16:
	.asciz	"mode"
.Linfo_string17:
	.asciz	"tags2_entry"
.Linfo_string18:
	.asciz	"v"
.Linfo_string19:
	.asciz	"seed"
.Linfo_string20:
	.asciz	"n"
.Linfo_string21:
	.asciz	"next"
.Linfo_string22:
	.asciz	"value"
.Linfo_string23:
	.asciz	"node"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
