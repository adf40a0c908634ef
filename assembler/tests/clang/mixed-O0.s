	.text
	.file	"mixed.c"
	.file	1 "mixed.c"
	.globl	mix
	.p2align	2
	.type	mix,@function
mix:
.Lfunc_begin0:
	.loc	1 10 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i3
	mov	%i0, %i4
	mov	%i4, %i0
	mov	%i3, %i1
	std %i0, [%fp+-8]
	st %i2, [%fp+-12]
.Ltmp0:
	.loc	1 11 10 prologue_end
	ldd [%fp+-8], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 11 12 is_stmt 0
	smul %i1, 3, %i2
	umul %i0, 3, %i1
	rd %y, %i0
	add %i0, %i2, %i0
	.loc	1 11 25
	ld [%fp+-12], %o0
	.loc	1 11 18
	call rotate
	mov	5, %o1
	.loc	1 11 16
	addcc %i1, %o0, %i1
	addxcc %i0, 0, %i0
	.loc	1 11 3
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	mix, .Lfunc_end0-mix
	.cfi_endproc

	.p2align	2
	.type	rotate,@function
rotate:
.Lfunc_begin1:
	.file	2 "./helpers.h"
	.loc	2 2 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp2:
	.loc	2 2 65 prologue_end
	ld [%fp+-4], %i1
	.loc	2 2 70 is_stmt 0
	ld [%fp+-8], %i3
	.loc	2 2 67
	sll %i1, %i3, %i0
	mov	32, %i2
	.loc	2 2 85
	sub %i2, %i3, %i2
	.loc	2 2 78
	srl %i1, %i2, %i1
	.loc	2 2 73
	or %i0, %i1, %i0
	.loc	2 2 57
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	rotate, .Lfunc_end1-rotate
	.cfi_endproc

	.globl	depth
	.p2align	2
	.type	depth,@function
depth:
.Lfunc_begin2:
	.loc	1 14 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp4:
	.loc	1 14 27 prologue_end
	ld [%fp+-4], %i0
	cmp %i0, 0
	bg	.LBB2_2
	nop
	ba .LBB2_1
	nop
.LBB2_1:
	.loc	1 0 27 is_stmt 0
	mov	%g0, %i0
	.loc	1 14 27
	ba .LBB2_3
	st %i0, [%fp+-8]
.LBB2_2:
	.loc	1 14 50
	ld [%fp+-4], %i0
	.loc	1 14 44
	call depth
	add %i0, -1, %o0
	.loc	1 14 42
	add %o0, 1, %i0
	.loc	1 14 27
	ba .LBB2_3
	st %i0, [%fp+-8]
.LBB2_3:
	ld [%fp+-8], %i0
	.loc	1 14 20
	ret
	restore
.Ltmp5:
.Lfunc_end2:
	.size	depth, .Lfunc_end2-depth
	.cfi_endproc

	.globl	distance2
	.p2align	2
	.type	distance2,@function
distance2:
.Lfunc_begin3:
	.loc	1 16 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp6:
	.loc	1 17 14 prologue_end
	ld [%i0], %i2
	.loc	1 17 25 is_stmt 0
	sethi %hi(origin), %i3
	add %i3, %lo(origin), %i1
	ld [%i3+%lo(origin)], %i3
	.loc	1 17 16
	sub %i2, %i3, %i2
	.loc	1 17 7
	st %i2, [%fp+-4]
	.loc	1 17 35
	ld [%i0+4], %i0
.Ltmp7:
	.loc	1 17 46
	ld [%i1+4], %i1
	.loc	1 17 37
	sub %i0, %i1, %i0
	.loc	1 17 28
	st %i0, [%fp+-8]
	.loc	1 18 10 is_stmt 1
	ld [%fp+-4], %i0
	.loc	1 18 13 is_stmt 0
	smul %i0, %i0, %i0
	.loc	1 18 20
	ld [%fp+-8], %i1
	.loc	1 18 23
	smul %i1, %i1, %i1
	.loc	1 18 3
	ret
	restore %i0, %i1, %o0
.Ltmp8:
.Lfunc_end3:
	.size	distance2, .Lfunc_end3-distance2
	.cfi_endproc

	.type	origin,@object
	.data
	.p2align	2
origin:
	.word	3
	.word	4
	.size	origin, 8

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin3-.Lfunc_begin0
	.word	.Ltmp7-.Lfunc_begin0
	.half	2
	.byte	136
	.byte	0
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
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	2
	.byte	24
	.byte	0
	.byte	0
	.byte	3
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
	.byte	4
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
	.byte	7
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
	.byte	0
	.byte	0
	.byte	9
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
	.byte	10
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
	.word	.Lfunc_end3-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55
	.byte	1
	.byte	8
	.byte	5
	.byte	3
	.word	origin
	.byte	3
	.word	.Linfo_string7
	.byte	8
	.byte	1
	.byte	4
	.byte	4
	.word	.Linfo_string4
	.word	88
	.byte	1
	.byte	5
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	88
	.byte	1
	.byte	5
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	6
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	10

	.word	296

	.byte	7
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string14
	.byte	1
	.byte	10
	.word	296
	.byte	7
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string15
	.byte	1
	.byte	10
	.word	303
	.byte	0
	.byte	8
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	2
	.byte	2

	.word	303
	.byte	7
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string16
	.byte	2
	.byte	2
	.word	303
	.byte	7
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string17
	.byte	2
	.byte	2
	.word	303
	.byte	0
	.byte	6
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string12
	.byte	1
	.byte	14

	.word	88

	.byte	7
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string17
	.byte	1
	.byte	14
	.word	88
	.byte	0
	.byte	6
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string13
	.byte	1
	.byte	16

	.word	88

	.byte	9
	.word	.Ldebug_loc0
	.word	.Linfo_string20
	.byte	1
	.byte	16
	.word	55
	.byte	10
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string18
	.byte	1
	.byte	17
	.word	88
	.byte	10
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string19
	.byte	1
	.byte	17
	.word	88
	.byte	0
	.byte	5
	.word	.Linfo_string9
	.byte	7
	.byte	8
	.byte	5
	.word	.Linfo_string11
	.byte	7
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"mixed.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"origin"
.Linfo_string4:
	.asciz	"x"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"y"
.Linfo_string7:
	.asciz	"point"
.Linfo_string8:
	.asciz	"mix"
.Linfo_string9:
	.asciz	"unsigned long long"
.Linfo_string10:
	.asciz	"rotate"
.Linfo_string11:
	.asciz	"unsigned int"
.Linfo_string12:
	.asciz	"depth"
.Linfo_string13:
	.asciz	"distance2"
.Linfo_string14:
	.asciz	"a"
.Linfo_string15:
	.asciz	"b"
.Linfo_string16:
	.asciz	"v"
.Linfo_string17:
	.asciz	"n"
.Linfo_string18:
	.asciz	"dx"
.Linfo_string19:
	.asciz	"dy"
.Linfo_string20:
	.asciz	"p"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
