	.text
	.file	"data.c"
	.file	1 "data.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 11 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -152, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp0:
	.loc	1 12 7 prologue_end
	st %g0, [%fp+-8]
.Ltmp1:
	.loc	1 13 8
	ba .LBB0_1
	st %g0, [%fp+-12]
.LBB0_1:
.Ltmp2:
	.loc	1 13 19 is_stmt 0
	ld [%fp+-12], %i0
.Ltmp3:
	.loc	1 13 3
	cmp %i0, 3
	bg	.LBB0_4
	nop
	ba .LBB0_2
	nop
.LBB0_2:
.Ltmp4:
	.loc	1 13 44
	ld [%fp+-12], %i0
	.loc	1 13 38
	sll %i0, 2, %i1
	sethi %hi(table), %i0
	add %i0, %lo(table), %i0
	ld [%i0+%i1], %i1
	.loc	1 13 35
	ld [%fp+-8], %i0
	add %i0, %i1, %i0
	.loc	1 13 31
	ba .LBB0_3
	st %i0, [%fp+-8]
.LBB0_3:
	.loc	1 13 27
	ld [%fp+-12], %i0
	add %i0, 1, %i0
	.loc	1 13 3
	ba .LBB0_1
	st %i0, [%fp+-12]
.Ltmp5:
.LBB0_4:
	.loc	1 14 8 is_stmt 1
	ld [%fp+-8], %i1
	sethi %hi(.L.str.1), %i0
	add %i0, %lo(.L.str.1), %i0
	st %i0, [%fp+-28]
	sethi %hi(.L.str), %i0
	add %i0, %lo(.L.str), %i0
	cmp %i1, 9
	be	.LBB0_12
	st %i0, [%fp+-24]
	.loc	1 0 8 is_stmt 0
	ld [%fp+-28], %i0
	st %i0, [%fp+-24]
.LBB0_12:
	.loc	1 14 3
	call puts
	ld [%fp+-24], %o0
	.loc	1 15 3 is_stmt 1
	sethi %hi(greeting), %i0
	call puts
	add %i0, %lo(greeting), %o0
	.loc	1 16 7
	st %g0, [%fp+-16]
.Ltmp6:
	.loc	1 17 8
	ba .LBB0_5
	st %g0, [%fp+-20]
.LBB0_5:
.Ltmp7:
	.loc	1 17 19 is_stmt 0
	ld [%fp+-20], %i0
.Ltmp8:
	.loc	1 17 3
	cmp %i0, 63
	bg	.LBB0_8
	nop
	ba .LBB0_6
	nop
.LBB0_6:
.Ltmp9:
	.loc	1 17 50
	ld [%fp+-20], %i0
	.loc	1 17 43
	sll %i0, 2, %i1
	sethi %hi(zeroes), %i0
	add %i0, %lo(zeroes), %i0
	ld [%i0+%i1], %i1
	.loc	1 17 40
	ld [%fp+-16], %i0
	or %i0, %i1, %i0
	.loc	1 17 32
	ba .LBB0_7
	st %i0, [%fp+-16]
.LBB0_7:
	.loc	1 17 28
	ld [%fp+-20], %i0
	add %i0, 1, %i0
	.loc	1 17 3
	ba .LBB0_5
	st %i0, [%fp+-20]
.Ltmp10:
.LBB0_8:
	.loc	1 18 8 is_stmt 1
	ld [%fp+-16], %i1
	mov	%g0, %i0
	.loc	1 18 21 is_stmt 0
	cmp %i1, 0
	bne	.LBB0_10
	st %i0, [%fp+-32]
	ba .LBB0_9
	nop
.LBB0_9:
	.loc	1 18 24
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i1
	mov	%g0, %i0
	st %i0, [%fp+-40]
	mov	1, %i0
	.loc	1 18 32
	cmp %i1, 0
	be	.LBB0_14
	st %i0, [%fp+-36]
	.loc	1 0 32
	ld [%fp+-40], %i0
	st %i0, [%fp+-36]
.LBB0_14:
	.loc	1 18 32
	ld [%fp+-36], %i0
	ba .LBB0_10
	st %i0, [%fp+-32]
.LBB0_10:
	.loc	1 0 0
	ld [%fp+-32], %i0
	.loc	1 18 8
	and %i0, 1, %i1
	sethi %hi(.L.str.3), %i0
	add %i0, %lo(.L.str.3), %i0
	st %i0, [%fp+-48]
	sethi %hi(.L.str.2), %i0
	add %i0, %lo(.L.str.2), %i0
	cmp %i1, 0
	bne	.LBB0_16
	st %i0, [%fp+-44]
	.loc	1 0 8
	ld [%fp+-48], %i0
	st %i0, [%fp+-44]
.LBB0_16:
	.loc	1 18 3
	call puts
	ld [%fp+-44], %o0
	.loc	1 19 11 is_stmt 1
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i1
	add %i1, 5, %i1
	st %i1, [%i0+%lo(counter)]
	.loc	1 20 14
	ld [%i0+%lo(counter)], %i1
	.loc	1 20 12 is_stmt 0
	sethi %hi(table), %i0
	add %i0, %lo(table), %i0
	st %i1, [%i0+8]
	.loc	1 21 16 is_stmt 1
	ld [%i0+8], %i0
	.loc	1 21 25 is_stmt 0
	sll %i0, 1, %i1
	.loc	1 21 14
	sethi %hi(zeroes), %i0
	add %i0, %lo(zeroes), %i0
	st %i1, [%i0+252]
	.loc	1 22 8 is_stmt 1
	ld [%i0+252], %i1
	sethi %hi(.L.str.5), %i0
	add %i0, %lo(.L.str.5), %i0
	st %i0, [%fp+-56]
	sethi %hi(.L.str.4), %i0
	add %i0, %lo(.L.str.4), %i0
	cmp %i1, 10
	be	.LBB0_18
	st %i0, [%fp+-52]
	.loc	1 0 8 is_stmt 0
	ld [%fp+-56], %i0
	st %i0, [%fp+-52]
.LBB0_18:
	.loc	1 22 3
	call puts
	ld [%fp+-52], %o0
	.loc	1 23 3 is_stmt 1
	ret
	restore %g0, %g0, %o0
.Ltmp11:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.type	table,@object
	.data
	.globl	table
	.p2align	2
table:
	.word	3
	.word	1
	.word	4
	.word	1
	.size	table, 16

	.type	greeting,@object
	.globl	greeting
greeting:
	.asciz	"data ok"
	.size	greeting, 8

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"table 9"
	.size	.L.str, 8

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"table wrong"
	.size	.L.str.1, 12

	.type	zeroes,@object
	.section	.bss,#alloc,#write
	.globl	zeroes
	.p2align	2
zeroes:
	.skip	256
	.size	zeroes, 256

	.type	counter,@object
	.local	counter
	.comm	counter,4,4
	.type	.L.str.2,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.2:
	.asciz	"bss zero"
	.size	.L.str.2, 9

	.type	.L.str.3,@object
.L.str.3:
	.asciz	"bss dirty"
	.size	.L.str.3, 10

	.type	.L.str.4,@object
.L.str.4:
	.asciz	"written 10"
	.size	.L.str.4, 11

	.type	.L.str.5,@object
.L.str.5:
	.asciz	"written wrong"
	.size	.L.str.5, 14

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
	.byte	10
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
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
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	6
	.byte	5
	.byte	3
	.word	table
	.byte	3
	.word	67
	.byte	4
	.word	74
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	6
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string6
	.word	98

	.byte	1
	.byte	7
	.byte	5
	.byte	3
	.word	greeting
	.byte	3
	.word	110
	.byte	4
	.word	74
	.byte	8
	.byte	0
	.byte	5
	.word	.Linfo_string7
	.byte	6
	.byte	1
	.byte	2
	.word	.Linfo_string8
	.word	134

	.byte	1
	.byte	8
	.byte	5
	.byte	3
	.word	zeroes
	.byte	3
	.word	67
	.byte	4
	.word	74
	.byte	64
	.byte	0
	.byte	7
	.word	.Linfo_string9
	.word	67
	.byte	1
	.byte	9
	.byte	5
	.byte	3
	.word	counter
	.byte	8
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	11

	.word	67

	.byte	9
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string11
	.byte	1
	.byte	12
	.word	67
	.byte	9
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string13
	.byte	1
	.byte	16
	.word	67
	.byte	10
	.word	.Ltmp1
	.word	.Ltmp5-.Ltmp1
	.byte	9
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string12
	.byte	1
	.byte	13
	.word	67
	.byte	0
	.byte	10
	.word	.Ltmp6
	.word	.Ltmp10-.Ltmp6
	.byte	9
	.byte	2
	.byte	145
	.byte	108
	.word	.Linfo_string12
	.byte	1
	.byte	17
	.word	67
	.byte	0
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"data.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"table"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"greeting"
.Linfo_string7:
	.asciz	"char"
.Linfo_string8:
	.asciz	"zeroes"
.Linfo_string9:
	.asciz	"counter"
.Linfo_string10:
	.asciz	"main"
.Linfo_string11:
	.asciz	"sum"
.Linfo_string12:
	.asciz	"i"
.Linfo_string13:
	.asciz	"nonzero"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
