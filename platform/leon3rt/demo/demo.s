	.text
	.file	"demo.c"
	.file	1 "demo.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 24 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -144, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp0:
	.loc	1 25 3 prologue_end
	sethi %hi(.L.str), %i0
	call puts
	add %i0, %lo(.L.str), %o0
	.loc	1 26 3
	sethi %hi(.L.str.1), %i0
	call put_string
	add %i0, %lo(.L.str.1), %o0
	mov	2, %i0
.Ltmp1:
	.loc	1 27 8
	ba .LBB0_1
	st %i0, [%fp+-8]
.LBB0_1:
.Ltmp2:
	.loc	1 27 19 is_stmt 0
	ld [%fp+-8], %i0
.Ltmp3:
	.loc	1 27 3
	cmp %i0, 59
	bg	.LBB0_10
	nop
	ba .LBB0_2
	nop
.LBB0_2:
.Ltmp4:
	.loc	1 28 19 is_stmt 1
	ld [%fp+-8], %i1
	.loc	1 28 9 is_stmt 0
	sethi %hi(composite), %i0
	add %i0, %lo(composite), %i0
	ldub [%i0+%i1], %i0
.Ltmp5:
	.loc	1 28 9
	cmp %i0, 0
	be	.LBB0_4
	nop
	ba .LBB0_3
	nop
.LBB0_3:
.Ltmp6:
	.loc	1 28 23
	ba .LBB0_9
	nop
.Ltmp7:
.LBB0_4:
	.loc	1 29 5 is_stmt 1
	call putchar
	mov	32, %o0
	.loc	1 30 38
	ld [%fp+-8], %o1
	.loc	1 30 5 is_stmt 0
	call put_unsigned
	sra %o1, 31, %o0
.Ltmp8:
	.loc	1 31 18 is_stmt 1
	ld [%fp+-8], %i0
	.loc	1 31 20 is_stmt 0
	smul %i0, %i0, %i0
	.loc	1 31 10
	ba .LBB0_5
	st %i0, [%fp+-12]
.LBB0_5:
.Ltmp9:
	.loc	1 31 25
	ld [%fp+-12], %i0
.Ltmp10:
	.loc	1 31 5
	cmp %i0, 59
	bg	.LBB0_8
	nop
	ba .LBB0_6
	nop
.LBB0_6:
.Ltmp11:
	.loc	1 31 51
	ld [%fp+-12], %i1
	.loc	1 31 41
	sethi %hi(composite), %i0
	add %i0, %lo(composite), %i0
	mov	1, %i2
	ba .LBB0_7
	stb %i2, [%i0+%i1]
.LBB0_7:
	.loc	1 31 38
	ld [%fp+-8], %i1
	.loc	1 31 35
	ld [%fp+-12], %i0
	add %i0, %i1, %i0
	.loc	1 31 5
	ba .LBB0_5
	st %i0, [%fp+-12]
.Ltmp12:
.LBB0_8:
	.loc	1 32 3 is_stmt 1
	ba .LBB0_9
	nop
.Ltmp13:
.LBB0_9:
	.loc	1 27 28
	ld [%fp+-8], %i0
	add %i0, 1, %i0
	.loc	1 27 3 is_stmt 0
	ba .LBB0_1
	st %i0, [%fp+-8]
.Ltmp14:
.LBB0_10:
	.loc	1 33 3 is_stmt 1
	call putchar
	mov	10, %o0
	mov	%g0, %i4
	.loc	1 34 22
	mov	%i4, %i0
	mov	%i0, %i2
	mov	%i1, %i3
	mov	%i4, %i3
	std %i2, [%fp+-24]
	mov	1, %i2
	.loc	1 34 29 is_stmt 0
	mov	%i2, %i1
	std %i0, [%fp+-32]
.Ltmp15:
	.loc	1 35 8 is_stmt 1
	ba .LBB0_11
	st %g0, [%fp+-36]
.LBB0_11:
.Ltmp16:
	.loc	1 35 19 is_stmt 0
	ld [%fp+-36], %i0
.Ltmp17:
	.loc	1 35 3
	cmp %i0, 89
	bg	.LBB0_14
	nop
	ba .LBB0_12
	nop
.LBB0_12:
.Ltmp18:
	.loc	1 36 31 is_stmt 1
	ldd [%fp+-24], %i0
	mov	%i1, %i2
	.loc	1 36 35 is_stmt 0
	ldd [%fp+-32], %i4
	mov	%i5, %i3
	mov	%i4, %i1
	.loc	1 36 33
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
	.loc	1 36 24
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-48]
	.loc	1 37 9 is_stmt 1
	ldd [%fp+-32], %i0
	.loc	1 37 7 is_stmt 0
	std %i0, [%fp+-24]
	.loc	1 38 9 is_stmt 1
	ldd [%fp+-48], %i0
	.loc	1 39 3
	ba .LBB0_13
	std %i0, [%fp+-32]
.Ltmp19:
.LBB0_13:
	.loc	1 35 28
	ld [%fp+-36], %i0
	add %i0, 1, %i0
	.loc	1 35 3 is_stmt 0
	ba .LBB0_11
	st %i0, [%fp+-36]
.Ltmp20:
.LBB0_14:
	.loc	1 40 3 is_stmt 1
	sethi %hi(.L.str.2), %i0
	call put_string
	add %i0, %lo(.L.str.2), %o0
	.loc	1 41 16
	ldd [%fp+-24], %i0
	mov	%i0, %o0
	.loc	1 41 3 is_stmt 0
	call put_unsigned
	mov	%i1, %o1
	.loc	1 42 3 is_stmt 1
	call putchar
	mov	10, %o0
	.loc	1 43 3
	ret
	restore %g0, %g0, %o0
.Ltmp21:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.p2align	2
	.type	put_string,@function
put_string:
.Lfunc_begin1:
	.loc	1 8 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp22:
	.loc	1 9 3 prologue_end
	ba .LBB1_1
	st %i0, [%fp+-4]
.LBB1_1:
	.loc	1 9 11 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 9 10
	ldub [%i0], %i0
	.loc	1 9 3
	cmp %i0, 0
	be	.LBB1_3
	nop
	ba .LBB1_2
	nop
.LBB1_2:
	.loc	1 9 24
	ld [%fp+-4], %i0
	add %i0, 1, %i1
	st %i1, [%fp+-4]
	.loc	1 9 14
	call putchar
	ldsb [%i0], %o0
	.loc	1 9 3
	ba .LBB1_1
	nop
.LBB1_3:
	.loc	1 10 1 is_stmt 1
	ret
	restore
.Ltmp23:
.Lfunc_end1:
	.size	put_string, .Lfunc_end1-put_string
	.cfi_endproc

	.p2align	2
	.type	put_unsigned,@function
put_unsigned:
.Lfunc_begin2:
	.loc	1 12 0
	.cfi_startproc
	save %sp, -136, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i2
	mov	%i0, %i3
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-8]
.Ltmp24:
	.loc	1 15 3 prologue_end
	ba .LBB2_1
	st %g0, [%fp+-36]
.LBB2_1:
.Ltmp25:
	.loc	1 16 32
	ldd [%fp+-8], %i0
	mov	%i0, %o0
	mov	%i1, %o1
	mov	%g0, %o2
	st %o2, [%fp+-44]
	mov	10, %o3
	.loc	1 16 38 is_stmt 0
	call __umoddi3
	st %o3, [%fp+-40]
	ld [%fp+-44], %o2
	ld [%fp+-40], %o3
	.loc	1 16 19
	or %o1, 48, %i2
	.loc	1 16 13
	ld [%fp+-36], %i1
	add %i1, 1, %i0
	st %i0, [%fp+-36]
	add %fp, -32, %i0
	.loc	1 16 17
	stb %i2, [%i0+%i1]
	.loc	1 17 11 is_stmt 1
	ldd [%fp+-8], %i0
	mov	%i0, %o0
	call __udivdi3
	mov	%i1, %o1
	mov	%o0, %i0
	mov	%o1, %i1
	.loc	1 18 3
	ba .LBB2_2
	std %i0, [%fp+-8]
.Ltmp26:
.LBB2_2:
	.loc	1 18 12 is_stmt 0
	ldd [%fp+-8], %i2
	mov	%i2, %i1
	mov	%i3, %i0
	.loc	1 18 18
	or %i0, %i1, %i0
.Ltmp27:
	.loc	1 18 3
	cmp %i0, 0
	bne	.LBB2_1
	nop
	ba .LBB2_3
	nop
.Ltmp28:
.LBB2_3:
	.loc	1 19 3 is_stmt 1
	ba .LBB2_4
	nop
.LBB2_4:
	.loc	1 19 10 is_stmt 0
	ld [%fp+-36], %i0
	.loc	1 19 3
	cmp %i0, 1
	bl	.LBB2_6
	nop
	ba .LBB2_5
	nop
.LBB2_5:
	.loc	1 19 32
	ld [%fp+-36], %i0
	add %i0, -1, %i1
	st %i1, [%fp+-36]
	add %fp, -32, %i0
	.loc	1 19 17
	call putchar
	ldsb [%i0+%i1], %o0
	.loc	1 19 3
	ba .LBB2_4
	nop
.LBB2_6:
	.loc	1 20 1 is_stmt 1
	ret
	restore
.Ltmp29:
.Lfunc_end2:
	.size	put_unsigned, .Lfunc_end2-put_unsigned
	.cfi_endproc

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"Hello from LEON3, built by our own as and ld"
	.size	.L.str, 45

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"primes below 60:"
	.size	.L.str.1, 17

	.type	composite,@object
	.local	composite
	.comm	composite,60,1
	.type	.L.str.2,@object
.L.str.2:
	.asciz	"fib(90) = "
	.size	.L.str.2, 11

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
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	10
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
	.byte	11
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
	.byte	12
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	13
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
	.word	.Lfunc_end2-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55
	.byte	1
	.byte	22
	.byte	5
	.byte	3
	.word	composite
	.byte	3
	.word	67
	.byte	4
	.word	74
	.byte	60
	.byte	0
	.byte	5
	.word	.Linfo_string4
	.byte	6
	.byte	1
	.byte	6
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	5
	.word	.Linfo_string6
	.byte	7
	.byte	8
	.byte	7
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.byte	1
	.byte	24

	.word	326

	.byte	8
	.byte	2
	.byte	145
	.byte	104
	.word	.Linfo_string13
	.byte	1
	.byte	34
	.word	81
	.byte	8
	.byte	2
	.byte	145
	.byte	96
	.word	.Linfo_string14
	.byte	1
	.byte	34
	.word	81
	.byte	9
	.word	.Ltmp1
	.word	.Ltmp14-.Ltmp1
	.byte	8
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string11
	.byte	1
	.byte	27
	.word	326
	.byte	9
	.word	.Ltmp8
	.word	.Ltmp12-.Ltmp8
	.byte	8
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string12
	.byte	1
	.byte	31
	.word	326
	.byte	0
	.byte	0
	.byte	9
	.word	.Ltmp15
	.word	.Ltmp20-.Ltmp15
	.byte	8
	.byte	2
	.byte	145
	.byte	92
	.word	.Linfo_string11
	.byte	1
	.byte	35
	.word	326
	.byte	9
	.word	.Ltmp18
	.word	.Ltmp19-.Ltmp18
	.byte	8
	.byte	2
	.byte	145
	.byte	80
	.word	.Linfo_string15
	.byte	1
	.byte	36
	.word	81
	.byte	0
	.byte	0
	.byte	0
	.byte	10
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	8

	.byte	11
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string16
	.byte	1
	.byte	8
	.word	333
	.byte	0
	.byte	10
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	12

	.byte	11
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string17
	.byte	1
	.byte	12
	.word	81
	.byte	8
	.byte	2
	.byte	145
	.byte	96
	.word	.Linfo_string18
	.byte	1
	.byte	13
	.word	343
	.byte	8
	.byte	2
	.byte	145
	.byte	92
	.word	.Linfo_string19
	.byte	1
	.byte	14
	.word	326
	.byte	0
	.byte	5
	.word	.Linfo_string8
	.byte	5
	.byte	4
	.byte	12
	.word	338
	.byte	13
	.word	67
	.byte	3
	.word	67
	.byte	4
	.word	74
	.byte	24
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"demo.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"composite"
.Linfo_string4:
	.asciz	"char"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"unsigned long long"
.Linfo_string7:
	.asciz	"main"
.Linfo_string8:
	.asciz	"int"
.Linfo_string9:
	.asciz	"put_string"
.Linfo_string10:
	.asciz	"put_unsigned"
.Linfo_string11:
	.asciz	"i"
.Linfo_string12:
	.asciz	"j"
.Linfo_string13:
	.asciz	"a"
.Linfo_string14:
	.asciz	"b"
.Linfo_string15:
	.asciz	"next"
.Linfo_string16:
	.asciz	"s"
.Linfo_string17:
	.asciz	"value"
.Linfo_string18:
	.asciz	"digits"
.Linfo_string19:
	.asciz	"n"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
