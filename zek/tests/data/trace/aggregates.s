	.text
	.file	"aggregates.c"
	.file	1 "aggregates.c"
	.globl	area
	.p2align	2
	.type	area,@function
area:
.Lfunc_begin0:
	.loc	1 11 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	add %fp, -16, %i0
.Ltmp0:
	.loc	1 12 16 prologue_end
	or %i0, 4, %i1
	sethi %hi(.L__const.area.lp), %i0
	add %i0, %lo(.L__const.area.lp), %i2
	ld [%i2+4], %i2
	st %i2, [%i1]
	ld [%i0+%lo(.L__const.area.lp)], %i0
	st %i0, [%fp+-16]
	.loc	1 13 7
	sethi %hi(.L__const.area.larr), %i0
	add %i0, %lo(.L__const.area.larr), %i2
	ld [%i2+8], %i3
	st %i3, [%fp+-20]
	ld [%i2+4], %i2
	st %i2, [%fp+-24]
	ld [%i0+%lo(.L__const.area.larr)], %i0
	st %i0, [%fp+-28]
	.loc	1 14 13
	ld [%fp+-16], %i0
	.loc	1 14 20 is_stmt 0
	ld [%i1], %i1
	.loc	1 14 15
	smul %i0, %i1, %i0
	.loc	1 14 24
	ld [%fp+-24], %i1
	.loc	1 14 22
	add %i0, %i1, %i0
	.loc	1 14 34
	ld [%fp+-4], %i1
	.loc	1 14 32
	add %i0, %i1, %i0
	.loc	1 14 40
	sethi %hi(g), %i1
	ld [%i1+%lo(g)], %i1
	.loc	1 14 3
	ret
	restore %i0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	area, .Lfunc_end0-area
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 18 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp2:
	.loc	1 19 10 prologue_end
	call area
	mov	2, %o0
	.loc	1 19 3 is_stmt 0
	ret
	restore %g0, %o0, %o0
.Ltmp3:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

	.type	g,@object
	.data
	.globl	g
	.p2align	2
g:
	.word	1
	.word	2
	.size	g, 8

	.type	.L__const.area.lp,@object
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	2
.L__const.area.lp:
	.word	3
	.word	4
	.size	.L__const.area.lp, 8

	.type	.L__const.area.larr,@object
	.section	.rodata,#alloc
	.p2align	2
.L__const.area.larr:
	.word	5
	.word	6
	.word	7
	.size	.L__const.area.larr, 12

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
	.byte	10
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	11
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	12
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
	.byte	8
	.byte	5
	.byte	3
	.word	g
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
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	10

	.word	88

	.byte	7
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string10
	.byte	1
	.byte	10
	.word	88
	.byte	8
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string11
	.byte	1
	.byte	12
	.word	55
	.byte	8
	.byte	2
	.byte	145
	.byte	100
	.word	.Linfo_string12
	.byte	1
	.byte	13
	.word	180
	.byte	0
	.byte	9
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	17

	.word	88

	.byte	10
	.word	88
	.byte	11
	.word	192
	.byte	3
	.byte	0
	.byte	12
	.word	.Linfo_string13
	.byte	8
	.byte	7
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"aggregates.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"g"
.Linfo_string4:
	.asciz	"x"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"y"
.Linfo_string7:
	.asciz	"point"
.Linfo_string8:
	.asciz	"area"
.Linfo_string9:
	.asciz	"main"
.Linfo_string10:
	.asciz	"k"
.Linfo_string11:
	.asciz	"lp"
.Linfo_string12:
	.asciz	"larr"
.Linfo_string13:
	.asciz	"__ARRAY_SIZE_TYPE__"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
