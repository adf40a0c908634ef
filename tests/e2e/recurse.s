	.text
	.file	"recurse.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.file	1 "recurse.c"
	.loc	1 24 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
	mov	1, %o0
.Ltmp0:
	.loc	1 25 13 prologue_end
	call descend
	mov	20, %o1
	.loc	1 25 7 is_stmt 0
	st %o0, [%fp+-8]
	.loc	1 26 8 is_stmt 1
	ld [%fp+-8], %i1
	sethi %hi(.L.str.1), %i0
	add %i0, %lo(.L.str.1), %i0
	st %i0, [%fp+-16]
	sethi %hi(.L.str), %i0
	add %i0, %lo(.L.str), %i0
	cmp %i1, 650
	be	.LBB0_2
	st %i0, [%fp+-12]
	.loc	1 0 8 is_stmt 0
	ld [%fp+-16], %i0
	st %i0, [%fp+-12]
.LBB0_2:
	.loc	1 26 3
	call puts
	ld [%fp+-12], %o0
	.loc	1 27 3 is_stmt 1
	ret
	restore %g0, %g0, %o0
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.p2align	2
	.type	descend,@function
descend:
.Lfunc_begin1:
	.loc	1 12 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp2:
	.loc	1 13 14 prologue_end
	ld [%fp+-4], %i0
	.loc	1 13 20 is_stmt 0
	smul %i0, 3, %i0
	.loc	1 13 24
	add %i0, 1, %i0
	.loc	1 13 7
	st %i0, [%fp+-12]
	.loc	1 14 3 is_stmt 1
	call putchar
	mov	62, %o0
	.loc	1 15 3
	call print_number
	ld [%fp+-4], %o0
	.loc	1 16 3
	call putchar
	mov	10, %o0
	.loc	1 17 15
	ld [%fp+-4], %i0
	.loc	1 17 23 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 17 15
	cmp %i0, %i1
	bge	.LBB1_2
	nop
	ba .LBB1_1
	nop
.LBB1_1:
	.loc	1 17 39
	ld [%fp+-4], %i0
	.loc	1 17 45
	add %i0, 1, %o0
	.loc	1 17 31
	call descend
	ld [%fp+-8], %o1
	.loc	1 17 15
	ba .LBB1_3
	st %o0, [%fp+-20]
.LBB1_2:
	.loc	1 0 15
	mov	%g0, %i0
	.loc	1 17 15
	ba .LBB1_3
	st %i0, [%fp+-20]
.LBB1_3:
	ld [%fp+-20], %i0
	.loc	1 17 7
	st %i0, [%fp+-16]
	.loc	1 18 3 is_stmt 1
	call putchar
	mov	60, %o0
	.loc	1 19 3
	call print_number
	ld [%fp+-4], %o0
	.loc	1 20 3
	call putchar
	mov	10, %o0
	.loc	1 21 10
	ld [%fp+-12], %i0
	.loc	1 21 17 is_stmt 0
	ld [%fp+-16], %i1
	.loc	1 21 3
	ret
	restore %i0, %i1, %o0
.Ltmp3:
.Lfunc_end1:
	.size	descend, .Lfunc_end1-descend
	.cfi_endproc

	.p2align	2
	.type	print_number,@function
print_number:
.Lfunc_begin2:
	.loc	1 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp4:
	.loc	1 8 7 prologue_end
	ld [%fp+-4], %i0
.Ltmp5:
	.loc	1 8 7 is_stmt 0
	cmp %i0, 10
	bl	.LBB2_2
	nop
	ba .LBB2_1
	nop
.LBB2_1:
.Ltmp6:
	.loc	1 8 30
	ld [%fp+-4], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	.loc	1 8 32
	smul %i0, %i1, %i0
	rd %y, %i0
	srl %i0, 31, %i1
	sra %i0, 2, %i0
	add %i0, %i1, %i0
	.loc	1 8 16
	call putchar
	add %i0, 48, %o0
	ba .LBB2_2
	nop
.Ltmp7:
.LBB2_2:
	.loc	1 9 17 is_stmt 1
	ld [%fp+-4], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	.loc	1 9 19 is_stmt 0
	smul %i0, %i1, %i1
	rd %y, %i1
	srl %i1, 31, %i2
	sra %i1, 2, %i1
	add %i1, %i2, %i1
	smul %i1, 10, %i1
	sub %i0, %i1, %i0
	.loc	1 9 3
	call putchar
	add %i0, 48, %o0
	.loc	1 10 1 is_stmt 1
	ret
	restore
.Ltmp8:
.Lfunc_end2:
	.size	print_number, .Lfunc_end2-print_number
	.cfi_endproc

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"sum 650"
	.size	.L.str, 8

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"sum wrong"
	.size	.L.str.1, 10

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
	.byte	0
	.byte	0
	.byte	7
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
	.word	.Lfunc_end2-.Lfunc_begin0
	.byte	2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string3
	.byte	1
	.byte	24

	.word	184

	.byte	3
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string7
	.byte	1
	.byte	25
	.word	184
	.byte	0
	.byte	4
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string5
	.byte	1
	.byte	12

	.word	184
	.byte	5
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string8
	.byte	1
	.byte	12
	.word	184
	.byte	5
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string9
	.byte	1
	.byte	12
	.word	184
	.byte	3
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string10
	.byte	1
	.byte	13
	.word	184
	.byte	3
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string11
	.byte	1
	.byte	17
	.word	184
	.byte	0
	.byte	6
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	1
	.byte	7

	.byte	5
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string12
	.byte	1
	.byte	7
	.word	184
	.byte	0
	.byte	7
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"recurse.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"main"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"descend"
.Linfo_string6:
	.asciz	"print_number"
.Linfo_string7:
	.asciz	"sum"
.Linfo_string8:
	.asciz	"depth"
.Linfo_string9:
	.asciz	"limit"
.Linfo_string10:
	.asciz	"here"
.Linfo_string11:
	.asciz	"below"
.Linfo_string12:
	.asciz	"n"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
