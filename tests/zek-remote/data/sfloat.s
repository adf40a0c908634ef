	.text
	.file	"sfloat.c"
	.file	1 "sfloat.c"
	.globl	show
	.p2align	2
	.type	show,@function
show:
.Lfunc_begin0:
	.loc	1 12 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 15 3 prologue_end
	ba .LBB0_1
	st %g0, [%fp+-24]
.LBB0_1:
	.loc	1 15 11 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 15 10
	ldub [%i0], %i0
	.loc	1 15 3
	cmp %i0, 0
	be	.LBB0_3
	nop
	ba .LBB0_2
	nop
.LBB0_2:
	.loc	1 16 19 is_stmt 1
	ld [%fp+-4], %i0
	add %i0, 1, %i1
	st %i1, [%fp+-4]
	.loc	1 16 5 is_stmt 0
	call putchar
	ldsb [%i0], %o0
	.loc	1 15 3 is_stmt 1
	ba .LBB0_1
	nop
.LBB0_3:
	.loc	1 17 3
	call putchar
	mov	61, %o0
.Ltmp1:
	.loc	1 18 7
	ld [%fp+-8], %i0
.Ltmp2:
	.loc	1 18 7 is_stmt 0
	cmp %i0, -1
	bg	.LBB0_5
	nop
	ba .LBB0_4
	nop
.LBB0_4:
.Ltmp3:
	.loc	1 19 5 is_stmt 1
	call putchar
	mov	45, %o0
	.loc	1 20 10
	ld [%fp+-8], %i1
	mov	%g0, %i0
	.loc	1 20 9 is_stmt 0
	sub %i0, %i1, %i0
	.loc	1 21 3 is_stmt 1
	ba .LBB0_5
	st %i0, [%fp+-8]
.Ltmp4:
.LBB0_5:
	.loc	1 22 3
	ba .LBB0_6
	nop
.LBB0_6:
	.loc	1 23 25
	ld [%fp+-8], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	.loc	1 23 27 is_stmt 0
	smul %i0, %i1, %i1
	rd %y, %i1
	srl %i1, 31, %i2
	sra %i1, 2, %i1
	add %i1, %i2, %i1
	smul %i1, 10, %i1
	sub %i0, %i1, %i0
	.loc	1 23 23
	add %i0, 48, %i2
	.loc	1 23 13
	ld [%fp+-24], %i1
	add %i1, 1, %i0
	st %i0, [%fp+-24]
	add %fp, -20, %i0
	.loc	1 23 5
	ba .LBB0_7
	stb %i2, [%i0+%i1]
.LBB0_7:
	.loc	1 24 13 is_stmt 1
	ld [%fp+-8], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	smul %i0, %i1, %i0
	rd %y, %i0
	srl %i0, 31, %i1
	sra %i0, 2, %i0
	add %i0, %i1, %i0
	.loc	1 23 5
	cmp %i0, 0
	bne	.LBB0_6
	st %i0, [%fp+-8]
	ba .LBB0_8
	nop
.LBB0_8:
	.loc	1 25 3
	ba .LBB0_9
	nop
.LBB0_9:
	.loc	1 25 10 is_stmt 0
	ld [%fp+-24], %i0
	.loc	1 25 3
	cmp %i0, 1
	bl	.LBB0_11
	nop
	ba .LBB0_10
	nop
.LBB0_10:
	.loc	1 26 20 is_stmt 1
	ld [%fp+-24], %i0
	add %i0, -1, %i1
	st %i1, [%fp+-24]
	add %fp, -20, %i0
	.loc	1 26 5 is_stmt 0
	call putchar
	ldsb [%i0+%i1], %o0
	.loc	1 25 3 is_stmt 1
	ba .LBB0_9
	nop
.LBB0_11:
	.loc	1 27 3
	call putchar
	mov	10, %o0
	.loc	1 28 1
	ret
	restore
.Ltmp5:
.Lfunc_end0:
	.size	show, .Lfunc_end0-show
	.cfi_endproc

	.globl	half
	.p2align	2
	.type	half,@function
half:
.Lfunc_begin1:
	.loc	1 31 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i2
	mov	%i0, %i3
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-8]
.Ltmp6:
	.loc	1 32 10 prologue_end
	ldd [%fp+-8], %i0
	mov	%i0, %o0
	mov	%i1, %o1
	sethi 1048576, %o2
	.loc	1 32 12 is_stmt 0
	call __divdf3
	mov	%g0, %o3
	mov	%o0, %i0
	.loc	1 32 3
	ret
	restore %g0, %o1, %o1
.Ltmp7:
.Lfunc_end1:
	.size	half, .Lfunc_end1-half
	.cfi_endproc

	.globl	thirdf
	.p2align	2
	.type	thirdf,@function
thirdf:
.Lfunc_begin2:
	.loc	1 36 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp8:
	.loc	1 37 10 prologue_end
	ld [%fp+-4], %o0
	.loc	1 37 12 is_stmt 0
	call __divsf3
	sethi 1052672, %o1
	.loc	1 37 3
	ret
	restore %g0, %o0, %o0
.Ltmp9:
.Lfunc_end2:
	.size	thirdf, .Lfunc_end2-thirdf
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin3:
	.loc	1 41 0 is_stmt 1
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp10:
	.loc	1 42 19 prologue_end
	sethi %hi(dseed), %i0
	ldd [%i0+%lo(dseed)], %i0
	mov	%i0, %o0
	.loc	1 42 14 is_stmt 0
	call half
	mov	%i1, %o1
	.loc	1 42 10
	mov	%o0, %i0
	mov	%o1, %i1
	std %i0, [%fp+-16]
	.loc	1 43 20 is_stmt 1
	sethi %hi(fseed), %i0
	.loc	1 43 13 is_stmt 0
	call thirdf
	ld [%i0+%lo(fseed)], %o0
	.loc	1 43 9
	st %o0, [%fp+-20]
	.loc	1 44 23 is_stmt 1
	ldd [%fp+-16], %i0
	mov	%i0, %o0
	mov	%i1, %o1
	sethi 1057744, %o2
	mov	%g0, %i0
	.loc	1 44 25 is_stmt 0
	call __muldf3
	mov	%i0, %o3
	.loc	1 44 16
	call __fixdfsi
	nop
	mov	%o0, %o1
	.loc	1 44 3
	sethi %hi(.L.str), %i1
	call show
	add %i1, %lo(.L.str), %o0
	.loc	1 45 25 is_stmt 1
	ld [%fp+-20], %o0
	.loc	1 45 27 is_stmt 0
	call __mulsf3
	sethi 1203465, %o1
	.loc	1 45 18
	call __fixsfsi
	nop
	mov	%o0, %o1
	.loc	1 45 3
	sethi %hi(.L.str.1), %i1
	call show
	add %i1, %lo(.L.str.1), %o0
	.loc	1 46 3 is_stmt 1
	ret
	restore
.Ltmp11:
.Lfunc_end3:
	.size	main, .Lfunc_end3-main
	.cfi_endproc

	.type	dseed,@object
	.data
	.globl	dseed
	.p2align	3
dseed:
	.word	1075576832
	.word	0
	.size	dseed, 8

	.type	fseed,@object
	.globl	fseed
	.p2align	2
fseed:
	.word	0x40e00000
	.size	fseed, 4

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"half"
	.size	.L.str, 5

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"thirdf"
	.size	.L.str.1, 7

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
	.byte	9
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	10
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	11
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	13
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
	.word	.Lfunc_end3-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	8
	.byte	5
	.byte	3
	.word	dseed
	.byte	3
	.word	60
	.byte	4
	.word	.Linfo_string4
	.byte	4
	.byte	8
	.byte	2
	.word	.Linfo_string5
	.word	84

	.byte	1
	.byte	9
	.byte	5
	.byte	3
	.word	fseed
	.byte	3
	.word	89
	.byte	4
	.word	.Linfo_string6
	.byte	4
	.byte	4
	.byte	4
	.word	.Linfo_string7
	.byte	5
	.byte	4
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	11


	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string12
	.byte	1
	.byte	11
	.word	299
	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string14
	.byte	1
	.byte	11
	.word	96
	.byte	7
	.byte	2
	.byte	145
	.byte	108
	.word	.Linfo_string15
	.byte	1
	.byte	13
	.word	316
	.byte	7
	.byte	2
	.byte	145
	.byte	104
	.word	.Linfo_string17
	.byte	1
	.byte	14
	.word	96
	.byte	0
	.byte	8
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	30

	.word	60

	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string18
	.byte	1
	.byte	30
	.word	60
	.byte	0
	.byte	8
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	35

	.word	89

	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string18
	.byte	1
	.byte	35
	.word	89
	.byte	0
	.byte	8
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string11
	.byte	1
	.byte	40

	.word	96

	.byte	7
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string19
	.byte	1
	.byte	42
	.word	60
	.byte	7
	.byte	2
	.byte	145
	.byte	108
	.word	.Linfo_string20
	.byte	1
	.byte	43
	.word	89
	.byte	0
	.byte	9
	.word	304
	.byte	10
	.word	309
	.byte	4
	.word	.Linfo_string13
	.byte	6
	.byte	1
	.byte	11
	.word	309
	.byte	12
	.word	328
	.byte	12
	.byte	0
	.byte	13
	.word	.Linfo_string16
	.byte	8
	.byte	7
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"sfloat.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"dseed"
.Linfo_string4:
	.asciz	"double"
.Linfo_string5:
	.asciz	"fseed"
.Linfo_string6:
	.asciz	"float"
.Linfo_string7:
	.asciz	"int"
.Linfo_string8:
	.asciz	"show"
.Linfo_string9:
	.asciz	"half"
.Linfo_string10:
	.asciz	"thirdf"
.Linfo_string11:
	.asciz	"main"
.Linfo_string12:
	.asciz	"label"
.Linfo_string13:
	.asciz	"char"
.Linfo_string14:
	.asciz	"v"
.Linfo_string15:
	.asciz	"digits"
.Linfo_string16:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string17:
	.asciz	"n"
.Linfo_string18:
	.asciz	"x"
.Linfo_string19:
	.asciz	"h"
.Linfo_string20:
	.asciz	"t"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
