	.text
	.file	"trace.c"
	.file	1 "trace.c"
	.globl	step
	.p2align	2
	.type	step,@function
step:
.Lfunc_begin0:
	.loc	1 20 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 21 14 prologue_end
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i0
	.loc	1 21 24 is_stmt 0
	ld [%fp+-4], %i1
	.loc	1 21 22
	add %i0, %i1, %i0
	.loc	1 21 7
	st %i0, [%fp+-12]
	.loc	1 22 24 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 22 29 is_stmt 0
	srl %i0, 31, %i1
	add %i0, %i1, %i0
	srl %i0, 1, %i0
	.loc	1 22 9
	sth %i0, [%fp+-14]
.Ltmp1:
	.loc	1 23 7 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 23 14 is_stmt 0
	ld [%fp+-8], %i1
.Ltmp2:
	.loc	1 23 7
	cmp %i0, %i1
	ble	.LBB0_2
	nop
	ba .LBB0_1
	nop
.LBB0_1:
.Ltmp3:
	.loc	1 24 5 is_stmt 1
	ba .LBB0_2
	st %g0, [%fp+-12]
.Ltmp4:
.LBB0_2:
	.loc	1 25 13
	ld [%fp+-12], %i1
	.loc	1 25 11 is_stmt 0
	sethi %hi(counter), %i0
	st %i1, [%i0+%lo(counter)]
	.loc	1 26 10 is_stmt 1
	ld [%i0+%lo(counter)], %i0
	.loc	1 26 3 is_stmt 0
	ret
	restore
.Ltmp5:
.Lfunc_end0:
	.size	step, .Lfunc_end0-step
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 30 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp6:
	.loc	1 32 8 prologue_end
	ba .LBB1_1
	st %g0, [%fp+-8]
.LBB1_1:
.Ltmp7:
	.loc	1 32 15 is_stmt 0
	ld [%fp+-8], %i0
.Ltmp8:
	.loc	1 32 3
	cmp %i0, 4
	bg	.LBB1_4
	nop
	ba .LBB1_2
	nop
.LBB1_2:
.Ltmp9:
	.loc	1 33 10 is_stmt 1
	ld [%fp+-8], %o0
	.loc	1 33 5 is_stmt 0
	call step
	mov	100, %o1
	ba .LBB1_3
	nop
.LBB1_3:
	.loc	1 32 23 is_stmt 1
	ld [%fp+-8], %i0
	add %i0, 1, %i0
	.loc	1 32 3 is_stmt 0
	ba .LBB1_1
	st %i0, [%fp+-8]
.Ltmp10:
.LBB1_4:
	.loc	1 34 10 is_stmt 1
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i0
	.loc	1 34 3 is_stmt 0
	ret
	restore
.Ltmp11:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

	.type	sc,@object
	.data
	.globl	sc
sc:
	.byte	253
	.size	sc, 1

	.type	uc,@object
	.globl	uc
uc:
	.byte	200
	.size	uc, 1

	.type	s,@object
	.globl	s
	.p2align	1
s:
	.half	65529
	.size	s, 2

	.type	us,@object
	.globl	us
	.p2align	1
us:
	.half	60000
	.size	us, 2

	.type	ui,@object
	.globl	ui
	.p2align	2
ui:
	.word	4000000000
	.size	ui, 4

	.type	f,@object
	.globl	f
	.p2align	2
f:
	.byte	188
	.byte	125
	.byte	0
	.skip	1
	.size	f, 4

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"leon"
	.size	.L.str, 5

	.type	name,@object
	.data
	.globl	name
	.p2align	2
name:
	.word	.L.str
	.size	name, 4

	.type	counter,@object
	.section	.bss,#alloc,#write
	.globl	counter
	.p2align	2
counter:
	.word	0
	.size	counter, 4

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
	.byte	5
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
	.byte	11
	.byte	11
	.byte	13
	.byte	11
	.byte	12
	.byte	11
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	6
	.byte	15
	.byte	0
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
	.byte	73
	.byte	19
	.byte	63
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
	.word	.Lfunc_end1-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	10
	.byte	5
	.byte	3
	.word	sc
	.byte	3
	.word	.Linfo_string4
	.byte	6
	.byte	1
	.byte	2
	.word	.Linfo_string5
	.word	79

	.byte	1
	.byte	11
	.byte	5
	.byte	3
	.word	uc
	.byte	3
	.word	.Linfo_string6
	.byte	8
	.byte	1
	.byte	2
	.word	.Linfo_string7
	.word	103

	.byte	1
	.byte	12
	.byte	5
	.byte	3
	.word	s
	.byte	3
	.word	.Linfo_string8
	.byte	5
	.byte	2
	.byte	2
	.word	.Linfo_string9
	.word	127

	.byte	1
	.byte	13
	.byte	5
	.byte	3
	.word	us
	.byte	3
	.word	.Linfo_string10
	.byte	7
	.byte	2
	.byte	2
	.word	.Linfo_string11
	.word	151

	.byte	1
	.byte	15
	.byte	5
	.byte	3
	.word	ui
	.byte	3
	.word	.Linfo_string12
	.byte	7
	.byte	4
	.byte	2
	.word	.Linfo_string13
	.word	175

	.byte	1
	.byte	16
	.byte	5
	.byte	3
	.word	f
	.byte	4
	.word	.Linfo_string18
	.byte	4
	.byte	1
	.byte	4
	.byte	5
	.word	.Linfo_string14
	.word	151
	.byte	1
	.byte	5
	.byte	4
	.byte	3
	.byte	0
	.byte	0
	.byte	5
	.word	.Linfo_string15
	.word	229
	.byte	1
	.byte	6
	.byte	4
	.byte	4
	.byte	3
	.byte	0
	.byte	5
	.word	.Linfo_string17
	.word	151
	.byte	1
	.byte	7
	.byte	4
	.byte	12
	.byte	7
	.byte	0
	.byte	0
	.byte	3
	.word	.Linfo_string16
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string19
	.word	253

	.byte	1
	.byte	17
	.byte	5
	.byte	3
	.word	name
	.byte	6
	.word	258
	.byte	3
	.word	.Linfo_string20
	.byte	6
	.byte	1
	.byte	2
	.word	.Linfo_string21
	.word	229

	.byte	1
	.byte	14
	.byte	5
	.byte	3
	.word	counter
	.byte	7
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string22
	.byte	1
	.byte	19

	.word	229

	.byte	8
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string24
	.byte	1
	.byte	19
	.word	229
	.byte	8
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string25
	.byte	1
	.byte	19
	.word	229
	.byte	9
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string26
	.byte	1
	.byte	21
	.word	229
	.byte	9
	.byte	2
	.byte	145
	.byte	114
	.word	.Linfo_string27
	.byte	1
	.byte	22
	.word	103
	.byte	0
	.byte	7
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string23
	.byte	1
	.byte	29

	.word	229

	.byte	9
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string28
	.byte	1
	.byte	31
	.word	229
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"trace.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"sc"
.Linfo_string4:
	.asciz	"signed char"
.Linfo_string5:
	.asciz	"uc"
.Linfo_string6:
	.asciz	"unsigned char"
.Linfo_string7:
	.asciz	"s"
.Linfo_string8:
	.asciz	"short"
.Linfo_string9:
	.asciz	"us"
.Linfo_string10:
	.asciz	"unsigned short"
.Linfo_string11:
	.asciz	"ui"
.Linfo_string12:
	.asciz	"unsigned int"
.Linfo_string13:
	.asciz	"f"
.Linfo_string14:
	.asciz	"mode"
.Linfo_string15:
	.asciz	"level"
.Linfo_string16:
	.asciz	"int"
.Linfo_string17:
	.asciz	"wide"
.Linfo_string18:
	.asciz	"flags"
.Linfo_string19:
	.asciz	"name"
.Linfo_string20:
	.asciz	"char"
.Linfo_string21:
	.asciz	"counter"
.Linfo_string22:
	.asciz	"step"
.Linfo_string23:
	.asciz	"main"
.Linfo_string24:
	.asciz	"by"
.Linfo_string25:
	.asciz	"limit"
.Linfo_string26:
	.asciz	"next"
.Linfo_string27:
	.asciz	"half"
.Linfo_string28:
	.asciz	"i"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
