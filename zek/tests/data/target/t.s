	.text
	.file	"t.c"
	.file	1 "t.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 7 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp0:
	.loc	1 8 13 prologue_end
	sethi %hi(g_table), %i0
	add %i0, %lo(g_table), %i0
	ld [%i0+8], %i0
	.loc	1 8 26 is_stmt 0
	sethi %hi(g), %i1
	ld [%i1+%lo(g)], %i1
	.loc	1 8 24
	add %i0, %i1, %i1
	.loc	1 8 11
	sethi %hi(counter), %i0
	st %i1, [%i0+%lo(counter)]
	.loc	1 9 10 is_stmt 1
	ld [%i0+%lo(counter)], %i0
	.loc	1 9 3 is_stmt 0
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.type	g,@object
	.data
	.globl	g
	.p2align	2
g:
	.word	3
	.size	g, 4

	.type	g_table,@object
	.globl	g_table
	.p2align	2
g_table:
	.word	1
	.word	1
	.word	7
	.word	2
	.word	3
	.word	5
	.word	8
	.word	13
	.word	21
	.word	34
	.word	55
	.word	89
	.word	144
	.word	233
	.word	377
	.word	610
	.size	g_table, 64

	.type	g_str,@object
	.globl	g_str
g_str:
	.asciz	"sections"
	.size	g_str, 9

	.type	counter,@object
	.section	.bss,#alloc,#write
	.globl	counter
	.p2align	2
counter:
	.word	0
	.size	counter, 4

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
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	5
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	6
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
	.byte	7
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
	.byte	3
	.byte	5
	.byte	3
	.word	g
	.byte	3
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string5
	.word	79

	.byte	1
	.byte	5
	.byte	5
	.byte	3
	.word	g_table
	.byte	4
	.word	55
	.byte	5
	.word	91
	.byte	16
	.byte	0
	.byte	6
	.word	.Linfo_string6
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string7
	.word	115

	.byte	1
	.byte	6
	.byte	5
	.byte	3
	.word	g_str
	.byte	4
	.word	127
	.byte	5
	.word	91
	.byte	9
	.byte	0
	.byte	3
	.word	.Linfo_string8
	.byte	6
	.byte	1
	.byte	2
	.word	.Linfo_string9
	.word	55

	.byte	1
	.byte	4
	.byte	5
	.byte	3
	.word	counter
	.byte	7
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	7

	.word	55

	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"t.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"g"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"g_table"
.Linfo_string6:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string7:
	.asciz	"g_str"
.Linfo_string8:
	.asciz	"char"
.Linfo_string9:
	.asciz	"counter"
.Linfo_string10:
	.asciz	"main"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
