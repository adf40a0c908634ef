	.text
	.file	"point.cc"
	.file	1 "point.cc"
	.globl	_Z5scalei
	.p2align	2
	.type	_Z5scalei,@function
_Z5scalei:
.Lfunc_begin0:
	.loc	1 15 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 15 27 prologue_end
	ld [%fp+-4], %i0
	.loc	1 15 29 is_stmt 0
	sll %i0, 1, %i0
	.loc	1 15 20
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	_Z5scalei, .Lfunc_end0-_Z5scalei
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 17 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 18 26 prologue_end
	sethi %hi(origin), %i0
	call _ZNK3geo5point3sumEv
	add %i0, %lo(origin), %o0
	.loc	1 18 13 is_stmt 0
	call _Z5scalei
	nop
	.loc	1 18 11
	sethi %hi(counter), %i0
	st %o0, [%i0+%lo(counter)]
	.loc	1 19 10 is_stmt 1
	ld [%i0+%lo(counter)], %i1
	mov	%g0, %i0
	st %i0, [%fp+-8]
	mov	1, %i0
	.loc	1 19 18 is_stmt 0
	cmp %i1, 0
	be	.LBB1_2
	st %i0, [%fp+-4]
	.loc	1 0 18
	ld [%fp+-8], %i0
	st %i0, [%fp+-4]
.LBB1_2:
	.loc	1 19 18
	ld [%fp+-4], %i0
	.loc	1 19 3
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

	.section	.text._ZNK3geo5point3sumEv,#alloc,#execinstr
	.weak	_ZNK3geo5point3sumEv
	.p2align	2
	.type	_ZNK3geo5point3sumEv,@function
_ZNK3geo5point3sumEv:
.Lfunc_begin2:
	.loc	1 8 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i1
.Ltmp4:
	.loc	1 8 28 prologue_end
	ld [%i1], %i0
	.loc	1 8 32 is_stmt 0
	ld [%i1+4], %i1
	.loc	1 8 21
	ret
	restore %i0, %i1, %o0
.Ltmp5:
.Lfunc_end2:
	.size	_ZNK3geo5point3sumEv, .Lfunc_end2-_ZNK3geo5point3sumEv
	.cfi_endproc

	.type	origin,@object
	.data
	.globl	origin
	.p2align	2
origin:
	.word	1
	.word	2
	.size	origin, 8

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
	.byte	85
	.byte	23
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
	.byte	57
	.byte	1
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	4
	.byte	19
	.byte	1
	.byte	54
	.byte	11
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
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	6
	.byte	46
	.byte	1
	.byte	110
	.byte	14
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	60
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	7
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	8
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
	.byte	46
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	110
	.byte	14
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	63
	.byte	25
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
	.byte	46
	.byte	0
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
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	14
	.byte	46
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	100
	.byte	19
	.byte	71
	.byte	19
	.byte	0
	.byte	0
	.byte	15
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	52
	.byte	25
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
	.half	33
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	0
	.word	.Ldebug_ranges0
	.byte	2
	.word	.Linfo_string3
	.word	60

	.byte	1
	.byte	12
	.byte	5
	.byte	3
	.word	origin
	.byte	3
	.word	.Linfo_string4
	.byte	4
	.byte	5
	.word	.Linfo_string10
	.byte	8
	.byte	1
	.byte	5
	.byte	5
	.word	.Linfo_string5
	.word	116
	.byte	1
	.byte	6
	.byte	0
	.byte	5
	.word	.Linfo_string7
	.word	116
	.byte	1
	.byte	7
	.byte	4
	.byte	6
	.word	.Linfo_string8
	.word	.Linfo_string9
	.byte	1
	.byte	8
	.word	116


	.byte	7
	.word	123

	.byte	0
	.byte	0
	.byte	0
	.byte	8
	.word	.Linfo_string6
	.byte	5
	.byte	4
	.byte	9
	.word	128
	.byte	10
	.word	60
	.byte	2
	.word	.Linfo_string11
	.word	116

	.byte	1
	.byte	13
	.byte	5
	.byte	3
	.word	counter
	.byte	11
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string12
	.word	.Linfo_string13
	.byte	1
	.byte	15
	.word	116

	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string15
	.byte	1
	.byte	15
	.word	116
	.byte	0
	.byte	13
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string14
	.byte	1
	.byte	17
	.word	116

	.byte	14
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	230
	.word	93
	.byte	15
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string16
	.word	243

	.byte	0
	.byte	9
	.word	128
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Lfunc_begin0
	.word	.Lfunc_end1
	.word	.Lfunc_begin2
	.word	.Lfunc_end2
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"point.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"origin"
.Linfo_string4:
	.asciz	"geo"
.Linfo_string5:
	.asciz	"x"
.Linfo_string6:
	.asciz	"int"
.Linfo_string7:
	.asciz	"y"
.Linfo_string8:
	.asciz	"_ZNK3geo5point3sumEv"
.Linfo_string9:
	.asciz	"sum"
.Linfo_string10:
	.asciz	"point"
.Linfo_string11:
	.asciz	"counter"
.Linfo_string12:
	.asciz	"_Z5scalei"
.Linfo_string13:
	.asciz	"scale"
.Linfo_string14:
	.asciz	"main"
.Linfo_string15:
	.asciz	"v"
.Linfo_string16:
	.asciz	"this"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
