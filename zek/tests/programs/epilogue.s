	.text
	.file	"epilogue.c"
	.file	1 "epilogue.c"
	.globl	add
	.p2align	2
	.type	add,@function
add:
.Lfunc_begin0:
	.loc	1 9 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 10 13 prologue_end
	ld [%fp+-4], %i0
	.loc	1 10 17 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 10 15
	add %i0, %i1, %i0
	.loc	1 10 7
	st %i0, [%fp+-12]
	.loc	1 11 10 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 11 3 is_stmt 0
	restore
	retl
	nop
.Ltmp1:
.Lfunc_end0:
	.size	add, .Lfunc_end0-add
	.cfi_endproc

	.globl	make_pair
	.p2align	2
	.type	make_pair,@function
make_pair:
.Lfunc_begin1:
	.loc	1 14 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	mov	%i0, %i2
	ld [%fp+64], %i1
	mov	%i1, %i0
	st %i2, [%fp+-4]
.Ltmp3:
	.loc	1 15 20 prologue_end
	ld [%fp+-4], %i2
	.loc	1 15 19 is_stmt 0
	st %i2, [%i1]
	.loc	1 15 23
	ld [%fp+-4], %i2
	.loc	1 15 25
	add %i2, 1, %i2
	.loc	1 15 19
	st %i2, [%i1+4]
	.loc	1 16 3 is_stmt 1
	restore
	jmp %o7+12
	nop
.Ltmp4:
.Lfunc_end1:
	.size	make_pair, .Lfunc_end1-make_pair
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin2:
	.loc	1 19 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
	add %fp, -16, %i0
.Ltmp5:
	.loc	1 20 19 prologue_end
	st %i0, [%sp+64]
	mov	5, %o0
	call make_pair
	nop
	unimp 8
	mov	3, %o0
	mov	4, %o1
	.loc	1 21 11
	call add
	nop
	.loc	1 21 25 is_stmt 0
	or %i0, 4, %i0
	ld [%i0], %i0
	.loc	1 21 21
	add %o0, %i0, %i1
	.loc	1 21 9
	sethi %hi(g_out), %i0
	st %i1, [%i0+%lo(g_out)]
	mov	%g0, %i0
	.loc	1 22 3 is_stmt 1
	restore
	retl
	nop
.Ltmp6:
.Lfunc_end2:
	.size	main, .Lfunc_end2-main
	.cfi_endproc

	.type	g_out,@object
	.section	.bss,#alloc,#write
	.globl	g_out
	.p2align	2
g_out:
	.word	0
	.size	g_out, 4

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
	.byte	53
	.byte	0
	.byte	73
	.byte	19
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
	.byte	7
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
	.byte	8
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
	.byte	9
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
	.word	.Lfunc_end2-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	7
	.byte	5
	.byte	3
	.word	g_out
	.byte	3
	.word	60
	.byte	4
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string5
	.byte	1
	.byte	9

	.word	60

	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string11
	.byte	1
	.byte	9
	.word	60
	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string12
	.byte	1
	.byte	9
	.word	60
	.byte	7
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string13
	.byte	1
	.byte	10
	.word	60
	.byte	0
	.byte	5
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	1
	.byte	14

	.word	218

	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string7
	.byte	1
	.byte	14
	.word	60
	.byte	7
	.byte	3
	.byte	145
	.asciz	"\300"
	.word	.Linfo_string14
	.byte	1
	.byte	15
	.word	218
	.byte	0
	.byte	5
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	19

	.word	60

	.byte	7
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string14
	.byte	1
	.byte	20
	.word	218
	.byte	0
	.byte	8
	.word	.Linfo_string9
	.byte	8
	.byte	1
	.byte	3
	.byte	9
	.word	.Linfo_string7
	.word	60
	.byte	1
	.byte	4
	.byte	0
	.byte	9
	.word	.Linfo_string8
	.word	60
	.byte	1
	.byte	4
	.byte	4
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"epilogue.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"g_out"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"add"
.Linfo_string6:
	.asciz	"make_pair"
.Linfo_string7:
	.asciz	"x"
.Linfo_string8:
	.asciz	"y"
.Linfo_string9:
	.asciz	"pair"
.Linfo_string10:
	.asciz	"main"
.Linfo_string11:
	.asciz	"a"
.Linfo_string12:
	.asciz	"b"
.Linfo_string13:
	.asciz	"sum"
.Linfo_string14:
	.asciz	"p"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
