	.text
	.file	"counter.cc"
	.file	1 "counter.cc"
	.globl	_ZN7Counter4bumpEi
	.p2align	2
	.type	_ZN7Counter4bumpEi,@function
_ZN7Counter4bumpEi:
.Lfunc_begin0:
	.loc	1 8 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i0
.Ltmp0:
	.loc	1 9 10 prologue_end
	ld [%i0], %i1
	.loc	1 9 17 is_stmt 0
	ld [%fp+-8], %i2
	.loc	1 9 22
	ld [%i0+4], %i3
	.loc	1 9 20
	smul %i2, %i3, %i2
	.loc	1 9 15
	add %i1, %i2, %i1
	.loc	1 9 8
	st %i1, [%i0]
	.loc	1 10 16 is_stmt 1
	ld [%i0], %i0
	.loc	1 10 3 is_stmt 0
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	_ZN7Counter4bumpEi, .Lfunc_end0-_ZN7Counter4bumpEi
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 15 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp2:
	.loc	1 15 30 prologue_end
	sethi %hi(gcounter), %i0
	add %i0, %lo(gcounter), %o0
	call _ZN7Counter4bumpEi
	mov	3, %o1
	.loc	1 15 14 is_stmt 0
	ret
	restore %g0, %o0, %o0
.Ltmp3:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

	.type	gcounter,@object
	.data
	.globl	gcounter
	.p2align	2
gcounter:
	.word	1
	.word	2
	.size	gcounter, 8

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
	.byte	6
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	7
	.byte	5
	.byte	0
	.byte	73
	.byte	19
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
	.byte	59
	.byte	11
	.byte	71
	.byte	19
	.byte	0
	.byte	0
	.byte	11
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
	.word	.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	13
	.byte	5
	.byte	3
	.word	gcounter
	.byte	3
	.byte	5
	.word	.Linfo_string9
	.byte	8
	.byte	1
	.byte	2
	.byte	4
	.word	.Linfo_string4
	.word	115
	.byte	1
	.byte	3
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	115
	.byte	1
	.byte	4
	.byte	4
	.byte	5
	.word	.Linfo_string7
	.word	.Linfo_string8
	.byte	1
	.byte	5
	.word	115


	.byte	6
	.word	122

	.byte	7
	.word	115
	.byte	0
	.byte	0
	.byte	8
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	9
	.word	55
	.byte	10
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	147
	.byte	8
	.word	88
	.byte	11
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string11
	.word	195

	.byte	12
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string12
	.byte	1
	.byte	8
	.word	115
	.byte	0
	.byte	13
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	15
	.word	115

	.byte	9
	.word	55
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"counter.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"gcounter"
.Linfo_string4:
	.asciz	"hits"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"step"
.Linfo_string7:
	.asciz	"_ZN7Counter4bumpEi"
.Linfo_string8:
	.asciz	"bump"
.Linfo_string9:
	.asciz	"Counter"
.Linfo_string10:
	.asciz	"main"
.Linfo_string11:
	.asciz	"this"
.Linfo_string12:
	.asciz	"by"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
