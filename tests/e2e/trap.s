	.text
	.file	"trap.c"
	.file	1 "trap.c"
	.globl	read_word
	.p2align	2
	.type	read_word,@function
read_word:
.Lfunc_begin0:
	.loc	1 8 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 8 57 prologue_end
	ld [%fp+-4], %i0
	.loc	1 8 39 is_stmt 0
	ld [%i0+1], %i0
	.loc	1 8 32
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	read_word, .Lfunc_end0-read_word
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 10 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp2:
	.loc	1 11 3 prologue_end
	sethi %hi(.L.str), %i0
	call puts
	add %i0, %lo(.L.str), %o0
	.loc	1 12 10
	sethi %hi(buffer), %i0
	call read_word
	add %i0, %lo(buffer), %o0
	.loc	1 12 3 is_stmt 0
	ret
	restore %g0, %o0, %o0
.Ltmp3:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"reading"
	.size	.L.str, 8

	.type	buffer,@object
	.data
buffer:
	.asciz	"abcdefg"
	.size	buffer, 8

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
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	2
	.byte	24
	.byte	0
	.byte	0
	.byte	3
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	4
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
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
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	8
	.byte	53
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	9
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
	.byte	10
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
	.byte	11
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
	.byte	12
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
	.byte	6
	.byte	5
	.byte	3
	.word	buffer
	.byte	3
	.word	67
	.byte	4
	.word	74
	.byte	8
	.byte	0
	.byte	5
	.word	.Linfo_string4
	.byte	6
	.byte	1
	.byte	6
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	7
	.word	86
	.byte	8
	.word	91
	.byte	5
	.word	.Linfo_string6
	.byte	5
	.byte	4
	.byte	9
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.byte	1
	.byte	8

	.word	91

	.byte	10
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string9
	.byte	1
	.byte	8
	.word	155
	.byte	0
	.byte	11
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	10

	.word	91

	.byte	7
	.word	160
	.byte	12
	.word	67
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"trap.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"buffer"
.Linfo_string4:
	.asciz	"char"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"int"
.Linfo_string7:
	.asciz	"read_word"
.Linfo_string8:
	.asciz	"main"
.Linfo_string9:
	.asciz	"p"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
