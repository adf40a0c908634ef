	.text
	.file	"homes.c"
	.file	1 "homes.c"
	.globl	homes
	.p2align	2
	.type	homes,@function
homes:
.Lfunc_begin0:
	.loc	1 13 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -152, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	st %i4, [%fp+-52]
	st %i3, [%fp+-56]
	mov	%i2, %i4
	mov	%i1, %g4
	ld [%fp+-56], %i1
	mov	%i0, %g2
	ld [%fp+-52], %i0
	mov	%i1, %i2
	mov	%i0, %i3
	std %i2, [%fp+-40]
	ld [%fp+104], %i1
	ld [%fp+100], %i0
	ld [%fp+96], %f0
	ld [%fp+92], %i0
	ldd [%fp+-40], %f0
	st %g2, [%fp+-4]
	mov	%g4, %g2
	mov	%i4, %g3
	std %g2, [%fp+-16]
	std %i2, [%fp+-24]
	stb %i5, [%fp+-25]
	sth %i0, [%fp+-28]
.Ltmp1:
	.loc	1 14 10 prologue_end
	ld [%fp+-4], %i0
	add %fp, -16, %i2
	.loc	1 14 19 is_stmt 0
	or %i2, 4, %i2
	ld [%i2], %i2
	.loc	1 14 12
	add %i0, %i2, %i0
	.loc	1 14 28
	ldd [%fp+-24], %f0
	.loc	1 14 23
	fdtoi %f0, %f0
	st %f0, [%fp+-44]
	ld [%fp+-44], %i2
	.loc	1 14 21
	add %i0, %i2, %i0
	.loc	1 14 32
	ldsb [%fp+-25], %i2
	.loc	1 14 30
	add %i0, %i2, %i0
	.loc	1 14 36
	ldsh [%fp+-28], %i2
	.loc	1 14 34
	add %i0, %i2, %i0
	.loc	1 14 45
	ld [%fp+96], %f0
	.loc	1 14 40
	fstoi %f0, %f0
	st %f0, [%fp+-48]
	ld [%fp+-48], %i2
	.loc	1 14 38
	add %i0, %i2, %i0
	.loc	1 14 49
	ld [%fp+100], %i2
	.loc	1 14 47
	add %i0, %i2, %i0
	.loc	1 14 55
	ld [%i1], %i2
	.loc	1 14 51
	add %i0, %i2, %i0
	.loc	1 14 61
	ld [%i1+4], %i1
	.loc	1 14 57
	add %i0, %i1, %i1
	.loc	1 14 8
	sethi %hi(sink), %i0
	st %i1, [%i0+%lo(sink)]
	.loc	1 15 10 is_stmt 1
	ld [%i0+%lo(sink)], %i0
	.loc	1 15 3 is_stmt 0
	restore
	retl
	nop
.Ltmp2:
.Lfunc_end0:
	.size	homes, .Lfunc_end0-homes
	.cfi_endproc

	.globl	big
	.p2align	2
	.type	big,@function
big:
.Lfunc_begin1:
	.loc	1 20 0 is_stmt 1
	.cfi_startproc
	sethi 4, %g1
	xor %g1, -1000, %g1
	save %sp, %g1, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp3:
	.loc	1 22 7 prologue_end
	ld [%fp+-4], %i1
	mov	1, %i2
	sethi 4, %g1
	xor %g1, -908, %g1
	add %g1, %fp, %g1
	add %g1, 0, %i0
	.loc	1 22 10 is_stmt 0
	stb %i2, [%i0+%i1]
	.loc	1 23 14 is_stmt 1
	ld [%fp+-4], %i1
	.loc	1 23 10 is_stmt 0
	ldsb [%i0+%i1], %i0
	.loc	1 23 19
	ld [%fp+-4], %i1
	.loc	1 23 17
	add %i0, %i1, %i0
	.loc	1 23 3
	restore
	retl
	nop
.Ltmp4:
.Lfunc_end1:
	.size	big, .Lfunc_end1-big
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin2:
	.loc	1 27 0 is_stmt 1
	.cfi_startproc
	save %sp, -176, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
	add %fp, -16, %i0
.Ltmp5:
	.loc	1 28 15 prologue_end
	or %i0, 4, %i1
	sethi %hi(.L__const.main.p), %i0
	add %i0, %lo(.L__const.main.p), %i2
	ld [%i2+4], %i2
	st %i2, [%i1]
	ld [%i0+%lo(.L__const.main.p)], %i0
	st %i0, [%fp+-16]
	add %fp, -24, %i0
	.loc	1 28 27 is_stmt 0
	or %i0, 4, %i0
	sethi %hi(.L__const.main.q), %i2
	add %i2, %lo(.L__const.main.q), %i3
	ld [%i3+4], %i3
	st %i3, [%i0]
	ld [%i2+%lo(.L__const.main.q)], %i2
	st %i2, [%fp+-24]
	.loc	1 29 15 is_stmt 1
	ld [%i0], %i0
	st %i0, [%fp+-36]
	ld [%fp+-24], %i0
	st %i0, [%fp+-40]
	add %fp, -40, %i0
	st %i0, [%sp+104]
	mov	6, %i0
	st %i0, [%sp+100]
	sethi 1058816, %i0
	st %i0, [%sp+96]
	mov	4, %i0
	st %i0, [%sp+92]
	mov	1, %o0
	st %o0, [%fp+-60]
	mov	2, %o2
	st %o2, [%fp+-56]
	sethi 1049088, %o3
	mov	%g0, %i0
	mov	97, %o5
	mov	%i0, %o1
	mov	%i0, %o4
	call homes
	nop
	ld [%fp+-60], %o1
	ld [%fp+-56], %o2
	.loc	1 29 7 is_stmt 0
	st %o0, [%fp+-28]
	.loc	1 30 16 is_stmt 1
	ld [%i1], %i1
	st %i1, [%fp+-44]
	ld [%fp+-16], %i1
	st %i1, [%fp+-48]
	add %fp, -48, %i1
	st %i1, [%sp+104]
	mov	77, %i1
	st %i1, [%sp+100]
	sethi 1042432, %i1
	st %i1, [%sp+96]
	mov	-300, %i1
	st %i1, [%sp+92]
	mov	-7, %o0
	sethi 1049344, %o3
	mov	120, %o5
	mov	%i0, %o4
	call homes
	nop
	.loc	1 30 7 is_stmt 0
	st %o0, [%fp+-32]
	.loc	1 31 10 is_stmt 1
	ld [%fp+-28], %i1
	.loc	1 31 23 is_stmt 0
	cmp %i1, 115
	st %i0, [%fp+-52]
	bne	.LBB2_3
	nop
	ba .LBB2_1
	nop
.LBB2_1:
	.loc	1 31 26
	ld [%fp+-32], %i1
	mov	%g0, %i0
	.loc	1 31 40
	cmp %i1, -87
	st %i0, [%fp+-52]
	bne	.LBB2_3
	nop
	ba .LBB2_2
	nop
.LBB2_2:
	.loc	1 0 40
	mov	12, %o0
	.loc	1 31 43
	call big
	nop
	mov	%g0, %i0
	st %i0, [%fp+-68]
	mov	1, %i0
	.loc	1 31 51
	cmp %o0, 13
	st %i0, [%fp+-64]
	be	.LBB2_5
	nop
	.loc	1 0 51
	ld [%fp+-68], %i0
	st %i0, [%fp+-64]
.LBB2_5:
	.loc	1 31 51
	ld [%fp+-64], %i0
	st %i0, [%fp+-52]
	ba .LBB2_3
	nop
.LBB2_3:
	.loc	1 0 0
	ld [%fp+-52], %i1
	mov	1, %i0
	.loc	1 31 10
	andn %i0, %i1, %i0
	.loc	1 31 3
	restore
	retl
	nop
.Ltmp6:
.Lfunc_end2:
	.size	main, .Lfunc_end2-main
	.cfi_endproc

	.type	sink,@object
	.section	.bss,#alloc,#write
	.globl	sink
	.p2align	2
sink:
	.word	0
	.size	sink, 4

	.type	.L__const.main.p,@object
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	2
.L__const.main.p:
	.word	8
	.word	9
	.size	.L__const.main.p, 8

	.type	.L__const.main.q,@object
	.p2align	2
.L__const.main.q:
	.word	4294967295
	.word	4294967294
	.size	.L__const.main.q, 8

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
	.byte	7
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
	.byte	8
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
	.byte	9
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	10
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	5
	.byte	0
	.byte	0
	.byte	11
	.byte	53
	.byte	0
	.byte	73
	.byte	19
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
	.word	.Lfunc_end2-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	9
	.byte	5
	.byte	3
	.word	sink
	.byte	3
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	4
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string5
	.byte	1
	.byte	11

	.word	55

	.byte	5
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string8
	.byte	1
	.byte	11
	.word	55
	.byte	5
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string9
	.byte	1
	.byte	11
	.word	328
	.byte	5
	.byte	2
	.byte	145
	.byte	104
	.word	.Linfo_string11
	.byte	1
	.byte	11
	.word	335
	.byte	5
	.byte	2
	.byte	145
	.byte	103
	.word	.Linfo_string13
	.byte	1
	.byte	11
	.word	342
	.byte	5
	.byte	2
	.byte	145
	.byte	100
	.word	.Linfo_string15
	.byte	1
	.byte	11
	.word	349
	.byte	5
	.byte	3
	.byte	145
	.asciz	"\340"
	.word	.Linfo_string17
	.byte	1
	.byte	11
	.word	356
	.byte	5
	.byte	3
	.byte	145
	.asciz	"\344"
	.word	.Linfo_string19
	.byte	1
	.byte	12
	.word	55
	.byte	5
	.byte	3
	.byte	145
	.asciz	"\350"
	.word	.Linfo_string20
	.byte	1
	.byte	12
	.word	363
	.byte	0
	.byte	4
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	1
	.byte	19

	.word	55

	.byte	5
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string24
	.byte	1
	.byte	19
	.word	55
	.byte	6
	.byte	3
	.byte	145
	.ascii	"\364X"
	.word	.Linfo_string25
	.byte	1
	.byte	21
	.word	396
	.byte	0
	.byte	4
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.byte	1
	.byte	26

	.word	55

	.byte	6
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string20
	.byte	1
	.byte	28
	.word	363
	.byte	6
	.byte	2
	.byte	145
	.byte	104
	.word	.Linfo_string27
	.byte	1
	.byte	28
	.word	363
	.byte	6
	.byte	2
	.byte	145
	.byte	100
	.word	.Linfo_string28
	.byte	1
	.byte	29
	.word	55
	.byte	6
	.byte	2
	.byte	145
	.byte	96
	.word	.Linfo_string29
	.byte	1
	.byte	30
	.word	55
	.byte	0
	.byte	3
	.word	.Linfo_string10
	.byte	5
	.byte	8
	.byte	3
	.word	.Linfo_string12
	.byte	4
	.byte	8
	.byte	3
	.word	.Linfo_string14
	.byte	6
	.byte	1
	.byte	3
	.word	.Linfo_string16
	.byte	5
	.byte	2
	.byte	3
	.word	.Linfo_string18
	.byte	4
	.byte	4
	.byte	7
	.word	.Linfo_string23
	.byte	8
	.byte	1
	.byte	5
	.byte	8
	.word	.Linfo_string21
	.word	55
	.byte	1
	.byte	6
	.byte	0
	.byte	8
	.word	.Linfo_string22
	.word	55
	.byte	1
	.byte	6
	.byte	4
	.byte	0
	.byte	9
	.word	409
	.byte	10
	.word	414
	.half	5000
	.byte	0
	.byte	11
	.word	342
	.byte	12
	.word	.Linfo_string26
	.byte	8
	.byte	7
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"homes.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"sink"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"homes"
.Linfo_string6:
	.asciz	"big"
.Linfo_string7:
	.asciz	"main"
.Linfo_string8:
	.asciz	"a"
.Linfo_string9:
	.asciz	"b"
.Linfo_string10:
	.asciz	"long long"
.Linfo_string11:
	.asciz	"c"
.Linfo_string12:
	.asciz	"double"
.Linfo_string13:
	.asciz	"d"
.Linfo_string14:
	.asciz	"char"
.Linfo_string15:
	.asciz	"e"
.Linfo_string16:
	.asciz	"short"
.Linfo_string17:
	.asciz	"g"
.Linfo_string18:
	.asciz	"float"
.Linfo_string19:
	.asciz	"h"
.Linfo_string20:
	.asciz	"p"
.Linfo_string21:
	.asciz	"x"
.Linfo_string22:
	.asciz	"y"
.Linfo_string23:
	.asciz	"pair"
.Linfo_string24:
	.asciz	"n"
.Linfo_string25:
	.asciz	"pad"
.Linfo_string26:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string27:
	.asciz	"q"
.Linfo_string28:
	.asciz	"first"
.Linfo_string29:
	.asciz	"second"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
