	.text
	.file	"floats.c"
	.file	1 "floats.c"
	.globl	lerp
	.p2align	2
	.type	lerp,@function
lerp:
.Lfunc_begin0:
	.loc	1 6 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -136, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i5
	mov	%i0, %g2
	st %i4, [%fp+-44]
	mov	%i2, %i0
	mov	%i3, %i1
	std %i0, [%fp+-40]
	mov	%g2, %i2
	mov	%i5, %i3
	std %i2, [%fp+-32]
	ld [%fp+-44], %f0
	ldd [%fp+-40], %f0
	ldd [%fp+-32], %f0
	std %i2, [%fp+-8]
	std %i0, [%fp+-16]
	st %i4, [%fp+-20]
.Ltmp0:
	.loc	1 6 51 prologue_end
	ldd [%fp+-8], %f2
	.loc	1 6 56 is_stmt 0
	ldd [%fp+-16], %f0
	.loc	1 6 58
	fsubd %f0, %f2, %f0
	.loc	1 6 65
	ld [%fp+-20], %f4
	fstod %f4, %f4
	.loc	1 6 53
	fmuld %f0, %f4, %f0
	faddd %f0, %f2, %f0
	.loc	1 6 44
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	lerp, .Lfunc_end0-lerp
	.cfi_endproc

	.globl	average
	.p2align	2
	.type	average,@function
average:
.Lfunc_begin1:
	.loc	1 8 0 is_stmt 1
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp2:
	.loc	1 9 9 prologue_end
	st %g0, [%fp+-12]
.Ltmp3:
	.loc	1 10 8
	ba .LBB1_1
	st %g0, [%fp+-16]
.LBB1_1:
.Ltmp4:
	.loc	1 10 19 is_stmt 0
	ld [%fp+-16], %i0
	.loc	1 10 23
	ld [%fp+-8], %i1
.Ltmp5:
	.loc	1 10 3
	cmp %i0, %i1
	bge	.LBB1_4
	nop
	ba .LBB1_2
	nop
.LBB1_2:
.Ltmp6:
	.loc	1 11 10 is_stmt 1
	ld [%fp+-4], %i0
	.loc	1 11 12 is_stmt 0
	ld [%fp+-16], %i1
	.loc	1 11 10
	sll %i1, 2, %i1
	ld [%i0+%i1], %f1
	.loc	1 11 7
	ld [%fp+-12], %f0
	fadds %f0, %f1, %f0
	.loc	1 11 5
	ba .LBB1_3
	st %f0, [%fp+-12]
.LBB1_3:
	.loc	1 10 27 is_stmt 1
	ld [%fp+-16], %i0
	add %i0, 1, %i0
	.loc	1 10 3 is_stmt 0
	ba .LBB1_1
	st %i0, [%fp+-16]
.Ltmp7:
.LBB1_4:
	.loc	1 12 10 is_stmt 1
	ld [%fp+-8], %i0
	cmp %i0, 1
	bl	.LBB1_6
	nop
	ba .LBB1_5
	nop
.LBB1_5:
	.loc	1 12 18 is_stmt 0
	ld [%fp+-12], %f0
	.loc	1 12 22
	ld [%fp+-8], %i0
	st %i0, [%fp+-20]
	ld [%fp+-20], %f1
	fitos %f1, %f1
	.loc	1 12 20
	fdivs %f0, %f1, %f0
	.loc	1 12 10
	ba .LBB1_7
	st %f0, [%fp+-24]
.LBB1_6:
	.loc	1 12 26
	sethi %hi(bias), %i0
	ld [%i0+%lo(bias)], %f0
	.loc	1 12 10
	ba .LBB1_7
	st %f0, [%fp+-24]
.LBB1_7:
	ld [%fp+-24], %f0
	.loc	1 12 3
	ret
	restore
.Ltmp8:
.Lfunc_end1:
	.size	average, .Lfunc_end1-average
	.cfi_endproc

	.globl	to_int
	.p2align	2
	.type	to_int,@function
to_int:
.Lfunc_begin2:
	.loc	1 15 0 is_stmt 1
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i2
	mov	%i0, %i3
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-16]
	ldd [%fp+-16], %f0
	std %i0, [%fp+-8]
.Ltmp9:
	.loc	1 15 37 prologue_end
	ldd [%fp+-8], %f0
	.loc	1 15 41 is_stmt 0
	sethi %hi(scale), %i0
	ldd [%i0+%lo(scale)], %f2
	.loc	1 15 39
	fmuld %f0, %f2, %f0
	.loc	1 15 31
	fdtoi %f0, %f0
	st %f0, [%fp+-20]
	ld [%fp+-20], %i0
	.loc	1 15 24
	ret
	restore
.Ltmp10:
.Lfunc_end2:
	.size	to_int, .Lfunc_end2-to_int
	.cfi_endproc

	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2
.LCPI3_0:
	.word	0x4f000000
	.text
	.globl	to_unsigned
	.p2align	2
	.type	to_unsigned,@function
to_unsigned:
.Lfunc_begin3:
	.loc	1 17 0 is_stmt 1
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
	ld [%fp+-8], %f0
	st %i0, [%fp+-4]
.Ltmp11:
	.loc	1 17 50 prologue_end
	ld [%fp+-4], %f0
	sethi %hi(.LCPI3_0), %i0
	ld [%i0+%lo(.LCPI3_0)], %f1
	.loc	1 17 40 is_stmt 0
	fsubs %f0, %f1, %f2
	fstoi %f2, %f2
	st %f2, [%fp+-16]
	fstoi %f0, %f2
	st %f2, [%fp+-12]
	ld [%fp+-16], %i0
	sethi 2097152, %i1
	xor %i0, %i1, %i0
	st %i0, [%fp+-24]
	ld [%fp+-12], %i0
	fcmps %f0, %f1
	nop
	fbl .LBB3_2
	st %i0, [%fp+-20]
	.loc	1 0 40
	ld [%fp+-24], %i0
	st %i0, [%fp+-20]
.LBB3_2:
	.loc	1 17 40
	ld [%fp+-20], %i0
	.loc	1 17 33
	ret
	restore
.Ltmp12:
.Lfunc_end3:
	.size	to_unsigned, .Lfunc_end3-to_unsigned
	.cfi_endproc

	.globl	from_long_long
	.p2align	2
	.type	from_long_long,@function
from_long_long:
.Lfunc_begin4:
	.loc	1 19 0 is_stmt 1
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
.Ltmp13:
	.loc	1 19 53 prologue_end
	ldd [%fp+-8], %i0
	mov	%i0, %o0
	.loc	1 19 45 is_stmt 0
	call __floatdidf
	mov	%i1, %o1
	.loc	1 19 38
	ret
	restore
.Ltmp14:
.Lfunc_end4:
	.size	from_long_long, .Lfunc_end4-from_long_long
	.cfi_endproc

	.globl	less
	.p2align	2
	.type	less,@function
less:
.Lfunc_begin5:
	.loc	1 21 0 is_stmt 1
	.cfi_startproc
	save %sp, -136, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i4
	mov	%i0, %i5
	mov	%i2, %i0
	mov	%i3, %i1
	std %i0, [%fp+-32]
	mov	%i5, %i2
	mov	%i4, %i3
	std %i2, [%fp+-24]
	ldd [%fp+-32], %f0
	ldd [%fp+-24], %f0
	std %i2, [%fp+-8]
	std %i0, [%fp+-16]
.Ltmp15:
	.loc	1 21 39 prologue_end
	ldd [%fp+-8], %f0
	.loc	1 21 43 is_stmt 0
	ldd [%fp+-16], %f2
	mov	1, %i0
	.loc	1 21 45
	fcmpd %f0, %f2
	nop
	fbl .LBB5_2
	st %i0, [%fp+-36]
	ba .LBB5_1
	nop
.LBB5_1:
	.loc	1 21 48
	ldd [%fp+-8], %f0
	mov	%g0, %i0
	st %i0, [%fp+-44]
	mov	1, %i0
	.loc	1 21 50
	fcmpd %f0, %f0
	nop
	fbu .LBB5_4
	st %i0, [%fp+-40]
	.loc	1 0 50
	ld [%fp+-44], %i0
	st %i0, [%fp+-40]
.LBB5_4:
	.loc	1 21 50
	ld [%fp+-40], %i0
	.loc	1 21 45
	ba .LBB5_2
	st %i0, [%fp+-36]
.LBB5_2:
	.loc	1 0 45
	ld [%fp+-36], %i0
	.loc	1 21 45
	and %i0, 1, %i0
	.loc	1 21 32
	ret
	restore
.Ltmp16:
.Lfunc_end5:
	.size	less, .Lfunc_end5-less
	.cfi_endproc

	.globl	pick
	.p2align	2
	.type	pick,@function
pick:
.Lfunc_begin6:
	.loc	1 23 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp17:
	.loc	1 25 16 prologue_end
	ld [%fp+-4], %i0
	.loc	1 25 18 is_stmt 0
	and %i0, 3, %i1
	.loc	1 25 10
	sethi %hi(pick.table), %i0
	add %i0, %lo(pick.table), %i0
	sll %i1, 3, %i1
	ldd [%i0+%i1], %f0
	.loc	1 25 3
	ret
	restore
.Ltmp18:
.Lfunc_end6:
	.size	pick, .Lfunc_end6-pick
	.cfi_endproc

	.type	scale,@object
	.data
	.globl	scale
	.p2align	3
scale:
	.word	1074003968
	.word	0
	.size	scale, 8

	.type	bias,@object
	.p2align	2
bias:
	.word	0x3e000000
	.size	bias, 4

	.type	pick.table,@object
	.section	.rodata,#alloc
	.p2align	3
pick.table:
	.word	1072693248
	.word	0
	.word	3219128320
	.word	0
	.word	1074340347
	.word	1413754136
	.word	2117592124
	.word	2281731484
	.size	pick.table, 32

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
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	10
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
	.byte	11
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
	.byte	12
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	13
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
	.word	.Lfunc_end6-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	3
	.byte	5
	.byte	3
	.word	scale
	.byte	3
	.word	.Linfo_string4
	.byte	4
	.byte	8
	.byte	4
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	.Linfo_string17
	.byte	1
	.byte	23

	.word	55

	.byte	5
	.word	.Linfo_string5
	.word	115
	.byte	1
	.byte	24
	.byte	5
	.byte	3
	.word	pick.table
	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string24
	.byte	1
	.byte	23
	.word	163
	.byte	0
	.byte	7
	.word	127
	.byte	8
	.word	132
	.byte	4
	.byte	0
	.byte	9
	.word	55
	.byte	10
	.word	.Linfo_string6
	.byte	8
	.byte	7
	.byte	5
	.word	.Linfo_string7
	.word	156
	.byte	1
	.byte	4
	.byte	5
	.byte	3
	.word	bias
	.byte	3
	.word	.Linfo_string8
	.byte	4
	.byte	4
	.byte	3
	.word	.Linfo_string9
	.byte	5
	.byte	4
	.byte	3
	.word	.Linfo_string10
	.byte	7
	.byte	4
	.byte	4
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string11
	.byte	1
	.byte	6

	.word	55

	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string18
	.byte	1
	.byte	6
	.word	55
	.byte	6
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string19
	.byte	1
	.byte	6
	.word	55
	.byte	6
	.byte	2
	.byte	145
	.byte	108
	.word	.Linfo_string20
	.byte	1
	.byte	6
	.word	156
	.byte	0
	.byte	4
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string12
	.byte	1
	.byte	8

	.word	156

	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string21
	.byte	1
	.byte	8
	.word	487
	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string22
	.byte	1
	.byte	8
	.word	163
	.byte	11
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string23
	.byte	1
	.byte	9
	.word	156
	.byte	12
	.word	.Ltmp3
	.word	.Ltmp7-.Ltmp3
	.byte	11
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string24
	.byte	1
	.byte	10
	.word	163
	.byte	0
	.byte	0
	.byte	4
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string13
	.byte	1
	.byte	15

	.word	163

	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string25
	.byte	1
	.byte	15
	.word	55
	.byte	0
	.byte	4
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string14
	.byte	1
	.byte	17

	.word	170

	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string26
	.byte	1
	.byte	17
	.word	156
	.byte	0
	.byte	4
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string15
	.byte	1
	.byte	19

	.word	55

	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string21
	.byte	1
	.byte	19
	.word	497
	.byte	0
	.byte	4
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	.Linfo_string16
	.byte	1
	.byte	21

	.word	163

	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string18
	.byte	1
	.byte	21
	.word	55
	.byte	6
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string19
	.byte	1
	.byte	21
	.word	55
	.byte	0
	.byte	13
	.word	492
	.byte	9
	.word	156
	.byte	3
	.word	.Linfo_string27
	.byte	5
	.byte	8
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"floats.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"scale"
.Linfo_string4:
	.asciz	"double"
.Linfo_string5:
	.asciz	"table"
.Linfo_string6:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string7:
	.asciz	"bias"
.Linfo_string8:
	.asciz	"float"
.Linfo_string9:
	.asciz	"int"
.Linfo_string10:
	.asciz	"unsigned int"
.Linfo_string11:
	.asciz	"lerp"
.Linfo_string12:
	.asciz	"average"
.Linfo_string13:
	.asciz	"to_int"
.Linfo_string14:
	.asciz	"to_unsigned"
.Linfo_string15:
	.asciz	"from_long_long"
.Linfo_string16:
	.asciz	"less"
.Linfo_string17:
	.asciz	"pick"
.Linfo_string18:
	.asciz	"a"
.Linfo_string19:
	.asciz	"b"
.Linfo_string20:
	.asciz	"t"
.Linfo_string21:
	.asciz	"v"
.Linfo_string22:
	.asciz	"n"
.Linfo_string23:
	.asciz	"s"
.Linfo_string24:
	.asciz	"i"
.Linfo_string25:
	.asciz	"d"
.Linfo_string26:
	.asciz	"f"
.Linfo_string27:
	.asciz	"long long"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
