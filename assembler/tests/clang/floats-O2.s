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
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	st %i4, [%fp+-20]
.Ltmp1:
	std %i0, [%fp+-8]
.Ltmp2:
	std %i2, [%fp+-16]
	ldd [%fp+-8], %f0
	ldd [%fp+-16], %f2
.Ltmp3:
	.loc	1 6 58 prologue_end
	fsubd %f2, %f0, %f2
	ld [%fp+-20], %f4
	.loc	1 6 65 is_stmt 0
	fstod %f4, %f4
	.loc	1 6 53
	fmuld %f2, %f4, %f2
	faddd %f2, %f0, %f0
	.loc	1 6 44
	ret
	restore
.Ltmp4:
.Lfunc_end0:
	.size	lerp, .Lfunc_end0-lerp
	.cfi_endproc

	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2
.LCPI1_0:
	.word	0x3e000000
.LCPI1_1:
	.word	0x00000000
	.text
	.globl	average
	.p2align	2
	.type	average,@function
average:
.Lfunc_begin1:
	.loc	1 8 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp5:
	sethi %hi(.LCPI1_0), %i2
.Ltmp6:
	.loc	1 10 3 prologue_end
	cmp %i1, 1
	bl	.LBB1_5
	ld [%i2+%lo(.LCPI1_0)], %f0
.Ltmp7:
	.loc	1 0 3 is_stmt 0
	sethi %hi(.LCPI1_1), %i2
	ld [%i2+%lo(.LCPI1_1)], %f1
	mov	%i1, %i2
.Ltmp8:
.LBB1_2:
	.loc	1 11 10 is_stmt 1
	ld [%i0], %f2
	.loc	1 11 7 is_stmt 0
	fadds %f1, %f2, %f1
.Ltmp9:
	.loc	1 10 21 is_stmt 1
	add %i2, -1, %i2
.Ltmp10:
	.loc	1 10 3 is_stmt 0
	cmp %i2, 0
	bne	.LBB1_2
	add %i0, 4, %i0
.Ltmp11:
	.loc	1 12 10 is_stmt 1
	cmp %i1, 0
	ble	.LBB1_5
	nop
.Ltmp12:
	.loc	1 12 22 is_stmt 0
	st %i1, [%fp+-4]
.Ltmp13:
	ld [%fp+-4], %f0
	fitos %f0, %f0
	.loc	1 12 20
	fdivs %f1, %f0, %f0
.Ltmp14:
.LBB1_5:
	.loc	1 12 3
	ret
	restore
.Ltmp15:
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
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp16:
	std %i0, [%fp+-8]
	ldd [%fp+-8], %f0
.Ltmp17:
	.loc	1 15 41 prologue_end
	sethi %hi(scale), %i0
.Ltmp18:
	ldd [%i0+%lo(scale)], %f2
	.loc	1 15 39 is_stmt 0
	fmuld %f2, %f0, %f0
	.loc	1 15 31
	fdtoi %f0, %f0
	st %f0, [%fp+-12]
	ld [%fp+-12], %i0
	.loc	1 15 24
	ret
	restore
.Ltmp19:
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
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	sethi %hi(.LCPI3_0), %i1
	ld [%i1+%lo(.LCPI3_0)], %f0
	st %i0, [%fp+-4]
.Ltmp20:
	ld [%fp+-4], %f1
.Ltmp21:
	.loc	1 17 40 prologue_end
	fsubs %f1, %f0, %f2
	fstoi %f2, %f2
	st %f2, [%fp+-12]
	fstoi %f1, %f2
	fcmps %f1, %f0
	nop
	fbl .LBB3_1
	st %f2, [%fp+-8]
.Ltmp22:
	.loc	1 0 40 is_stmt 0
	ld [%fp+-12], %i0
	sethi 2097152, %i1
	xor %i0, %i1, %i0
	.loc	1 17 33
	ret
	restore
.Ltmp23:
.LBB3_1:
	.loc	1 0 33
	ld [%fp+-8], %i0
	.loc	1 17 33
	ret
	restore
.Ltmp24:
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
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp25:
	.loc	1 19 45 prologue_end
	mov	%i0, %o0
	call __floatdidf
	mov	%i1, %o1
.Ltmp26:
	.loc	1 19 38 is_stmt 0
	ret
	restore
.Ltmp27:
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
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp28:
	std %i2, [%fp+-16]
.Ltmp29:
	std %i0, [%fp+-8]
	ldd [%fp+-8], %f0
	ldd [%fp+-16], %f2
	mov	1, %i0
.Ltmp30:
	.loc	1 21 41 prologue_end
	fcmpd %f0, %f2
	nop
	mov	%g0, %i2
.Ltmp31:
	fbl .LBB5_2
	mov	%i0, %i1
.Ltmp32:
	.loc	1 0 41 is_stmt 0
	mov	%i2, %i1
.Ltmp33:
.LBB5_2:
	.loc	1 21 45
	fcmpd %f0, %f0
	nop
	fbu .LBB5_4
	nop
.Ltmp34:
	.loc	1 0 45
	mov	%i2, %i0
.Ltmp35:
.LBB5_4:
	.loc	1 21 45
	or %i0, %i1, %i0
	.loc	1 21 32
	ret
	restore
.Ltmp36:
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
.Ltmp37:
	.loc	1 25 18 prologue_end
	and %i0, 3, %i0
.Ltmp38:
	.loc	1 25 10 is_stmt 0
	sethi %hi(pick.table), %i1
	add %i1, %lo(pick.table), %i1
	sll %i0, 3, %i0
	ldd [%i1+%i0], %f0
	.loc	1 25 3
	ret
	restore
.Ltmp39:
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

	.type	pick.table,@object
	.section	.rodata.cst32,"aM",@progbits,32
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

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	1
	.byte	108
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	2
	.byte	142
	.byte	108
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Ltmp0-.Lfunc_begin0
	.word	.Ltmp2-.Lfunc_begin0
	.half	3
	.byte	107
	.byte	147
	.byte	4
	.word	.Ltmp2-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp13-.Lfunc_begin0
	.half	1
	.byte	105
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp14-.Lfunc_begin0
	.half	2
	.byte	142
	.byte	124
	.word	0
	.word	0
.Ldebug_loc4:
	.word	.Ltmp5-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	6
	.byte	158
	.byte	4
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.word	.Ltmp8-.Lfunc_begin0
	.word	.Ltmp14-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	33
	.word	0
	.word	0
.Ldebug_loc5:
	.word	.Ltmp5-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	.Ltmp8-.Lfunc_begin0
	.word	.Ltmp9-.Lfunc_begin0
	.half	9
	.byte	138
	.byte	0
	.byte	137
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	159
	.word	.Ltmp9-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	12
	.byte	138
	.byte	0
	.byte	137
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	17
	.byte	1
	.byte	34
	.byte	159
	.word	0
	.word	0
.Ldebug_loc6:
	.word	.Ltmp16-.Lfunc_begin0
	.word	.Ltmp18-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp18-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc7:
	.word	.Lfunc_begin3-.Lfunc_begin0
	.word	.Ltmp20-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp20-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	2
	.byte	142
	.byte	124
	.word	0
	.word	0
.Ldebug_loc8:
	.word	.Lfunc_begin4-.Lfunc_begin0
	.word	.Lfunc_end4-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc9:
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp31-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	.Ltmp31-.Lfunc_begin0
	.word	.Lfunc_end5-.Lfunc_begin0
	.half	3
	.byte	107
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc10:
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp29-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp29-.Lfunc_begin0
	.word	.Ltmp30-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp30-.Lfunc_begin0
	.word	.Ltmp33-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc11:
	.word	.Lfunc_begin6-.Lfunc_begin0
	.word	.Ltmp38-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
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
	.ascii	"\227B"
	.byte	25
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
	.byte	23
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
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	12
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
	.byte	13
	.byte	52
	.byte	0
	.byte	2
	.byte	23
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
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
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
	.word	116
	.byte	1
	.byte	24
	.byte	5
	.byte	3
	.word	pick.table
	.byte	6
	.word	.Ldebug_loc11
	.word	.Linfo_string24
	.byte	1
	.byte	23
	.word	158
	.byte	0
	.byte	7
	.word	128
	.byte	8
	.word	133
	.byte	4
	.byte	0
	.byte	9
	.word	55
	.byte	10
	.word	.Linfo_string6
	.byte	8
	.byte	7
	.byte	11
	.word	.Linfo_string7
	.word	151
	.byte	1
	.byte	4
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
	.word	.Ldebug_loc2
	.word	.Linfo_string20
	.byte	1
	.byte	6
	.word	55
	.byte	6
	.word	.Ldebug_loc1
	.word	.Linfo_string19
	.byte	1
	.byte	6
	.word	55
	.byte	6
	.word	.Ldebug_loc0
	.word	.Linfo_string18
	.byte	1
	.byte	6
	.word	151
	.byte	0
	.byte	4
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string12
	.byte	1
	.byte	8

	.word	151

	.byte	12
	.byte	1
	.byte	104
	.word	.Linfo_string21
	.byte	1
	.byte	8
	.word	492
	.byte	6
	.word	.Ldebug_loc3
	.word	.Linfo_string22
	.byte	1
	.byte	8
	.word	158
	.byte	13
	.word	.Ldebug_loc4
	.word	.Linfo_string23
	.byte	1
	.byte	9
	.word	151
	.byte	14
	.word	.Ltmp6
	.word	.Ltmp11-.Ltmp6
	.byte	13
	.word	.Ldebug_loc5
	.word	.Linfo_string24
	.byte	1
	.byte	10
	.word	158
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

	.word	158

	.byte	6
	.word	.Ldebug_loc6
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

	.word	165

	.byte	6
	.word	.Ldebug_loc7
	.word	.Linfo_string26
	.byte	1
	.byte	17
	.word	151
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
	.word	.Ldebug_loc8
	.word	.Linfo_string21
	.byte	1
	.byte	19
	.word	502
	.byte	0
	.byte	4
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110

	.word	.Linfo_string16
	.byte	1
	.byte	21

	.word	158

	.byte	6
	.word	.Ldebug_loc10
	.word	.Linfo_string20
	.byte	1
	.byte	21
	.word	55
	.byte	6
	.word	.Ldebug_loc9
	.word	.Linfo_string19
	.byte	1
	.byte	21
	.word	55
	.byte	0
	.byte	15
	.word	497
	.byte	9
	.word	151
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
	.asciz	"t"
.Linfo_string19:
	.asciz	"b"
.Linfo_string20:
	.asciz	"a"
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
