	.text
	.file	"lines.c"
	.file	1 "/src/lines.c"
	.globl	add
	.p2align	2
	.type	add,@function
add:
.Lfunc_begin0:
	.loc	1 5 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 6 10 prologue_end
	ld [%fp+-4], %i0
	.loc	1 6 14 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 6 3
	ret
	restore %i0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	add, .Lfunc_end0-add
	.cfi_endproc

	.globl	scale
	.p2align	2
	.type	scale,@function
scale:
.Lfunc_begin1:
	.loc	1 13 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
.Ltmp2:
	.loc	1 14 17 prologue_end
	ld [%fp+-8], %i0
	st %i0, [%fp+-4]
.Ltmp3:
	.loc	1 10 10
	ld [%fp+-4], %i0
	.loc	1 10 12 is_stmt 0
	sll %i0, 1, %i0
.Ltmp4:
	.loc	1 14 7 is_stmt 1
	st %i0, [%fp+-12]
	.loc	1 15 10
	ld [%fp+-12], %i0
	.loc	1 15 3 is_stmt 0
	ret
	restore %i0, 1, %o0
.Ltmp5:
.Lfunc_end1:
	.size	scale, .Lfunc_end1-scale
	.cfi_endproc

	.globl	count
	.p2align	2
	.type	count,@function
count:
.Lfunc_begin2:
	.loc	1 18 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp6:
	.loc	1 19 10 prologue_end
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i1
	add %i1, 1, %i1
	st %i1, [%i0+%lo(counter)]
	.loc	1 20 10
	ld [%i0+%lo(counter)], %i0
	.loc	1 20 3 is_stmt 0
	ret
	restore
.Ltmp7:
.Lfunc_end2:
	.size	count, .Lfunc_end2-count
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin3:
	.loc	1 23 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp8:
	.loc	1 24 14 prologue_end
	call scale
	mov	2, %o0
	.loc	1 24 24 is_stmt 0
	call count
	st %o0, [%fp+-8]
	mov	%o0, %o1
	.loc	1 24 10
	call add
	ld [%fp+-8], %o0
	.loc	1 24 3
	ret
	restore %g0, %o0, %o0
.Ltmp9:
.Lfunc_end3:
	.size	main, .Lfunc_end3-main
	.cfi_endproc

	.type	counter,@object
	.local	counter
	.comm	counter,4,4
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
	.byte	5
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
	.byte	6
	.byte	46
	.byte	1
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
	.byte	32
	.byte	11
	.byte	0
	.byte	0
	.byte	7
	.byte	5
	.byte	0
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
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	10
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	49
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
	.word	.Lfunc_end3-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55
	.byte	1
	.byte	3
	.byte	5
	.byte	3
	.word	counter
	.byte	3
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	4
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.byte	1
	.byte	5

	.word	55

	.byte	5
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string11
	.byte	1
	.byte	5
	.word	55
	.byte	5
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string12
	.byte	1
	.byte	5
	.word	55
	.byte	0
	.byte	6
	.word	.Linfo_string5
	.byte	1
	.byte	9

	.word	55
	.byte	1
	.byte	7
	.word	.Linfo_string6
	.byte	1
	.byte	9
	.word	55
	.byte	0
	.byte	4
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	13

	.word	55

	.byte	5
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string13
	.byte	1
	.byte	13
	.word	55
	.byte	8
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string14
	.byte	1
	.byte	14
	.word	55
	.byte	9
	.word	112
	.word	.Ltmp3
	.word	.Ltmp4-.Ltmp3
	.byte	1
	.byte	14
	.byte	11
	.byte	10
	.byte	2
	.byte	145
	.byte	124
	.word	124
	.byte	0
	.byte	0
	.byte	11
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	18

	.word	55

	.byte	11
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	23

	.word	55

	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"lines.c"
.Linfo_string2:
	.asciz	"/src"
.Linfo_string3:
	.asciz	"counter"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"twice"
.Linfo_string6:
	.asciz	"x"
.Linfo_string7:
	.asciz	"add"
.Linfo_string8:
	.asciz	"scale"
.Linfo_string9:
	.asciz	"count"
.Linfo_string10:
	.asciz	"main"
.Linfo_string11:
	.asciz	"a"
.Linfo_string12:
	.asciz	"b"
.Linfo_string13:
	.asciz	"v"
.Linfo_string14:
	.asciz	"r"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
