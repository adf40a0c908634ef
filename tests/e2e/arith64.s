	.text
	.file	"arith64.c"
	.file	1 "arith64.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 38 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -160, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp0:
	.loc	1 39 26 prologue_end
	sethi %hi(big), %i0
	ldd [%i0+%lo(big)], %i0
	.loc	1 39 22 is_stmt 0
	std %i0, [%fp+-16]
	.loc	1 40 17 is_stmt 1
	sethi %hi(negative), %i0
	ldd [%i0+%lo(negative)], %i0
	.loc	1 40 13 is_stmt 0
	std %i0, [%fp+-24]
	.loc	1 40 31
	sethi %hi(seven), %i0
	ldd [%i0+%lo(seven)], %i0
	.loc	1 40 27
	std %i0, [%fp+-32]
	.loc	1 41 11 is_stmt 1
	sethi %hi(count), %i0
	ld [%i0+%lo(count)], %i0
	.loc	1 41 7 is_stmt 0
	st %i0, [%fp+-36]
	.loc	1 42 28 is_stmt 1
	ldd [%fp+-16], %i0
	mov	%i0, %o0
	mov	%i1, %o1
	sethi 976, %i0
	or %i0, 579, %o3
	st %o3, [%fp+-64]
	mov	%g0, %i0
	.loc	1 42 30 is_stmt 0
	call __udivdi3
	mov	%i0, %o2
	st %o0, [%fp+-68]
	mov	%o1, %o2
	.loc	1 42 3
	ld [%fp+-68], %o1
	sethi %hi(.L.str), %i1
	call show
	add %i1, %lo(.L.str), %o0
	ld [%fp+-64], %o3
	.loc	1 43 28 is_stmt 1
	ldd [%fp+-16], %i2
	mov	%i2, %o0
	mov	%i3, %o1
	.loc	1 43 30 is_stmt 0
	call __umoddi3
	mov	%i0, %o2
	st %o0, [%fp+-60]
	mov	%o1, %o2
	.loc	1 43 3
	ld [%fp+-60], %o1
	sethi %hi(.L.str.1), %i1
	call show
	add %i1, %lo(.L.str.1), %o0
	.loc	1 44 16 is_stmt 1
	ldd [%fp+-24], %i2
	mov	%i2, %o0
	mov	%i3, %o1
	.loc	1 44 20 is_stmt 0
	ldd [%fp+-32], %i2
	mov	%i2, %o2
	.loc	1 44 18
	call __divdi3
	mov	%i3, %o3
	st %o0, [%fp+-56]
	mov	%o1, %o2
	.loc	1 44 3
	ld [%fp+-56], %o1
	sethi %hi(.L.str.2), %i1
	call show
	add %i1, %lo(.L.str.2), %o0
	.loc	1 45 16 is_stmt 1
	ldd [%fp+-24], %i2
	mov	%i2, %o0
	mov	%i3, %o1
	.loc	1 45 20 is_stmt 0
	ldd [%fp+-32], %i2
	mov	%i2, %o2
	.loc	1 45 18
	call __moddi3
	mov	%i3, %o3
	st %o0, [%fp+-52]
	mov	%o1, %o2
	.loc	1 45 3
	ld [%fp+-52], %o1
	sethi %hi(.L.str.3), %i1
	call show
	add %i1, %lo(.L.str.3), %o0
	.loc	1 46 27 is_stmt 1
	ldd [%fp+-32], %i2
	mov	%i2, %o0
	mov	%i3, %o1
	.loc	1 46 29 is_stmt 0
	call __ashldi3
	ld [%fp+-36], %o2
	st %o0, [%fp+-48]
	mov	%o1, %o2
	.loc	1 46 3
	ld [%fp+-48], %o1
	sethi %hi(.L.str.4), %i1
	call show
	add %i1, %lo(.L.str.4), %o0
	.loc	1 47 28 is_stmt 1
	ldd [%fp+-16], %i2
	mov	%i2, %o0
	mov	%i3, %o1
	.loc	1 47 30 is_stmt 0
	call __lshrdi3
	ld [%fp+-36], %o2
	st %o0, [%fp+-44]
	mov	%o1, %o2
	.loc	1 47 3
	ld [%fp+-44], %o1
	sethi %hi(.L.str.5), %i1
	call show
	add %i1, %lo(.L.str.5), %o0
	.loc	1 48 16 is_stmt 1
	ldd [%fp+-24], %i2
	mov	%i2, %o0
	mov	%i3, %o1
	.loc	1 48 22 is_stmt 0
	ld [%fp+-36], %i1
	.loc	1 48 18
	call __ashrdi3
	add %i1, -20, %o2
	st %o0, [%fp+-40]
	mov	%o1, %o2
	.loc	1 48 3
	ld [%fp+-40], %o1
	sethi %hi(.L.str.6), %i1
	call show
	add %i1, %lo(.L.str.6), %o0
	.loc	1 49 15 is_stmt 1
	ldd [%fp+-24], %i4
	mov	%i4, %i2
	mov	%i5, %i1
	.loc	1 49 19 is_stmt 0
	ldd [%fp+-32], %i4
	mov	%i5, %i3
	.loc	1 49 17
	smul %i1, %i4, %i4
	umul %i1, %i3, %o2
	rd %y, %i1
	add %i1, %i4, %i1
	smul %i2, %i3, %i2
	add %i1, %i2, %o1
	.loc	1 49 3
	sethi %hi(.L.str.7), %i1
	call show
	add %i1, %lo(.L.str.7), %o0
	.loc	1 50 3 is_stmt 1
	sethi %hi(.L.str.8), %i1
	call puts
	add %i1, %lo(.L.str.8), %o0
	.loc	1 51 3
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.p2align	2
	.type	show,@function
show:
.Lfunc_begin1:
	.loc	1 26 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i3
	st %i0, [%fp+-4]
	mov	%i3, %i0
	mov	%i2, %i1
.Ltmp2:
	.loc	1 27 3 prologue_end
	ba .LBB1_1
	std %i0, [%fp+-16]
.LBB1_1:
	.loc	1 27 11 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 27 10
	ldub [%i0], %i0
	.loc	1 27 3
	cmp %i0, 0
	be	.LBB1_3
	nop
	ba .LBB1_2
	nop
.LBB1_2:
	.loc	1 27 30
	ld [%fp+-4], %i0
	add %i0, 1, %i1
	st %i1, [%fp+-4]
	.loc	1 27 17
	call putchar
	ldsb [%i0], %o0
	.loc	1 27 3
	ba .LBB1_1
	nop
.LBB1_3:
	.loc	1 28 3 is_stmt 1
	call putchar
	mov	32, %o0
	.loc	1 29 13
	ldd [%fp+-16], %i0
	mov	%i0, %o0
	.loc	1 29 3 is_stmt 0
	call print_s64
	mov	%i1, %o1
	.loc	1 30 3 is_stmt 1
	call putchar
	mov	10, %o0
	.loc	1 31 1
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	show, .Lfunc_end1-show
	.cfi_endproc

	.p2align	2
	.type	print_s64,@function
print_s64:
.Lfunc_begin2:
	.loc	1 17 0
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
.Ltmp4:
	.loc	1 18 7 prologue_end
	ld [%fp+-8], %i0
.Ltmp5:
	.loc	1 18 7 is_stmt 0
	cmp %i0, -1
	bg	.LBB2_2
	nop
	ba .LBB2_1
	nop
.LBB2_1:
.Ltmp6:
	.loc	1 19 5 is_stmt 1
	call putchar
	mov	45, %o0
	.loc	1 20 42
	ldd [%fp+-8], %i0
	mov	%i1, %i2
	mov	%i0, %i1
	mov	%g0, %i0
	.loc	1 20 20 is_stmt 0
	subcc %i0, %i2, %o1
	.loc	1 20 5
	call print_u64
	subxcc %i0, %i1, %o0
	.loc	1 21 3 is_stmt 1
	ba .LBB2_3
	nop
.Ltmp7:
.LBB2_2:
	.loc	1 22 35
	ldd [%fp+-8], %i0
	mov	%i0, %o0
	.loc	1 22 5 is_stmt 0
	call print_u64
	mov	%i1, %o1
	ba .LBB2_3
	nop
.Ltmp8:
.LBB2_3:
	.loc	1 24 1 is_stmt 1
	ret
	restore
.Ltmp9:
.Lfunc_end2:
	.size	print_s64, .Lfunc_end2-print_s64
	.cfi_endproc

	.p2align	2
	.type	print_u64,@function
print_u64:
.Lfunc_begin3:
	.loc	1 7 0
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
.Ltmp10:
	.loc	1 10 3 prologue_end
	ba .LBB3_1
	st %g0, [%fp+-36]
.LBB3_1:
.Ltmp11:
	.loc	1 11 35
	ldd [%fp+-8], %i0
	mov	%i0, %o0
	mov	%i1, %o1
	mov	%g0, %o2
	st %o2, [%fp+-44]
	mov	10, %o3
	.loc	1 11 37 is_stmt 0
	call __umoddi3
	st %o3, [%fp+-40]
	ld [%fp+-44], %o2
	ld [%fp+-40], %o3
	.loc	1 11 27
	or %o1, 48, %i2
	.loc	1 11 10
	ld [%fp+-36], %i1
	add %i1, 1, %i0
	st %i0, [%fp+-36]
	add %fp, -32, %i0
	.loc	1 11 14
	stb %i2, [%i0+%i1]
	.loc	1 12 7 is_stmt 1
	ldd [%fp+-8], %i0
	mov	%i0, %o0
	call __udivdi3
	mov	%i1, %o1
	mov	%o0, %i0
	mov	%o1, %i1
	.loc	1 13 3
	ba .LBB3_2
	std %i0, [%fp+-8]
.Ltmp12:
.LBB3_2:
	.loc	1 13 12 is_stmt 0
	ldd [%fp+-8], %i2
	mov	%i2, %i1
	mov	%i3, %i0
	.loc	1 13 14
	or %i0, %i1, %i0
.Ltmp13:
	.loc	1 13 3
	cmp %i0, 0
	bne	.LBB3_1
	nop
	ba .LBB3_3
	nop
.Ltmp14:
.LBB3_3:
	.loc	1 14 3 is_stmt 1
	ba .LBB3_4
	nop
.LBB3_4:
	.loc	1 14 10 is_stmt 0
	ld [%fp+-36], %i0
	.loc	1 14 3
	cmp %i0, 1
	bl	.LBB3_6
	nop
	ba .LBB3_5
	nop
.LBB3_5:
	.loc	1 14 29
	ld [%fp+-36], %i0
	add %i0, -1, %i1
	st %i1, [%fp+-36]
	add %fp, -32, %i0
	.loc	1 14 17
	call putchar
	ldsb [%i0+%i1], %o0
	.loc	1 14 3
	ba .LBB3_4
	nop
.LBB3_6:
	.loc	1 15 1 is_stmt 1
	ret
	restore
.Ltmp15:
.Lfunc_end3:
	.size	print_u64, .Lfunc_end3-print_u64
	.cfi_endproc

	.type	big,@object
	.data
	.globl	big
	.p2align	3
big:
	.word	305419896
	.word	2596069104
	.size	big, 8

	.type	negative,@object
	.globl	negative
	.p2align	3
negative:
	.word	4294967063
	.word	727379961
	.size	negative, 8

	.type	seven,@object
	.globl	seven
	.p2align	3
seven:
	.word	0
	.word	7
	.size	seven, 8

	.type	count,@object
	.globl	count
	.p2align	2
count:
	.word	36
	.size	count, 4

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"udiv"
	.size	.L.str, 5

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"umod"
	.size	.L.str.1, 5

	.type	.L.str.2,@object
.L.str.2:
	.asciz	"sdiv"
	.size	.L.str.2, 5

	.type	.L.str.3,@object
.L.str.3:
	.asciz	"smod"
	.size	.L.str.3, 5

	.type	.L.str.4,@object
.L.str.4:
	.asciz	"shl"
	.size	.L.str.4, 4

	.type	.L.str.5,@object
.L.str.5:
	.asciz	"lshr"
	.size	.L.str.5, 5

	.type	.L.str.6,@object
.L.str.6:
	.asciz	"ashr"
	.size	.L.str.6, 5

	.type	.L.str.7,@object
.L.str.7:
	.asciz	"mul"
	.size	.L.str.7, 4

	.type	.L.str.8,@object
.L.str.8:
	.asciz	"done"
	.size	.L.str.8, 5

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
	.byte	8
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
	.byte	33
	.byte	5
	.byte	3
	.word	big
	.byte	3
	.word	60
	.byte	4
	.word	.Linfo_string4
	.byte	7
	.byte	8
	.byte	2
	.word	.Linfo_string5
	.word	84

	.byte	1
	.byte	34
	.byte	5
	.byte	3
	.word	negative
	.byte	3
	.word	89
	.byte	4
	.word	.Linfo_string6
	.byte	5
	.byte	8
	.byte	2
	.word	.Linfo_string7
	.word	84

	.byte	1
	.byte	35
	.byte	5
	.byte	3
	.word	seven
	.byte	2
	.word	.Linfo_string8
	.word	130

	.byte	1
	.byte	36
	.byte	5
	.byte	3
	.word	count
	.byte	3
	.word	135
	.byte	4
	.word	.Linfo_string9
	.byte	5
	.byte	4
	.byte	4
	.word	.Linfo_string10
	.byte	6
	.byte	1
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string11
	.byte	1
	.byte	38

	.word	135

	.byte	6
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string15
	.byte	1
	.byte	39
	.word	60
	.byte	6
	.byte	2
	.byte	145
	.byte	104
	.word	.Linfo_string16
	.byte	1
	.byte	40
	.word	89
	.byte	6
	.byte	2
	.byte	145
	.byte	96
	.word	.Linfo_string17
	.byte	1
	.byte	40
	.word	89
	.byte	6
	.byte	2
	.byte	145
	.byte	92
	.word	.Linfo_string18
	.byte	1
	.byte	41
	.word	135
	.byte	0
	.byte	7
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string12
	.byte	1
	.byte	26

	.byte	8
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string19
	.byte	1
	.byte	26
	.word	365
	.byte	8
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string20
	.byte	1
	.byte	26
	.word	89
	.byte	0
	.byte	7
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string13
	.byte	1
	.byte	17

	.byte	8
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string20
	.byte	1
	.byte	17
	.word	89
	.byte	0
	.byte	7
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string14
	.byte	1
	.byte	7

	.byte	8
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string20
	.byte	1
	.byte	7
	.word	60
	.byte	6
	.byte	2
	.byte	145
	.byte	96
	.word	.Linfo_string21
	.byte	1
	.byte	8
	.word	375
	.byte	6
	.byte	2
	.byte	145
	.byte	92
	.word	.Linfo_string16
	.byte	1
	.byte	9
	.word	135
	.byte	0
	.byte	9
	.word	370
	.byte	10
	.word	142
	.byte	11
	.word	142
	.byte	12
	.word	387
	.byte	24
	.byte	0
	.byte	13
	.word	.Linfo_string22
	.byte	8
	.byte	7
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"arith64.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"big"
.Linfo_string4:
	.asciz	"unsigned long long"
.Linfo_string5:
	.asciz	"negative"
.Linfo_string6:
	.asciz	"long long"
.Linfo_string7:
	.asciz	"seven"
.Linfo_string8:
	.asciz	"count"
.Linfo_string9:
	.asciz	"int"
.Linfo_string10:
	.asciz	"char"
.Linfo_string11:
	.asciz	"main"
.Linfo_string12:
	.asciz	"show"
.Linfo_string13:
	.asciz	"print_s64"
.Linfo_string14:
	.asciz	"print_u64"
.Linfo_string15:
	.asciz	"b"
.Linfo_string16:
	.asciz	"n"
.Linfo_string17:
	.asciz	"s"
.Linfo_string18:
	.asciz	"c"
.Linfo_string19:
	.asciz	"what"
.Linfo_string20:
	.asciz	"v"
.Linfo_string21:
	.asciz	"buf"
.Linfo_string22:
	.asciz	"__ARRAY_SIZE_TYPE__"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
