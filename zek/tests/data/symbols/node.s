	.text
	.file	"node.cc"
	.file	1 "./node.cc"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 13 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 13 32 prologue_end
	sethi %hi(chain), %i0
	.loc	1 13 39 is_stmt 0
	call _ZN4Node4selfEv
	ld [%i0+%lo(chain)], %o0
	.loc	1 13 47
	call _ZNK4Node6followEv
	nop
	.loc	1 13 57
	ld [%o0], %i0
	.loc	1 13 25
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.section	.text._ZN4Node4selfEv,#alloc,#execinstr
	.weak	_ZN4Node4selfEv
	.p2align	2
	.type	_ZN4Node4selfEv,@function
_ZN4Node4selfEv:
.Lfunc_begin1:
	.loc	1 5 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp2:
	.loc	1 5 18 prologue_end
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	_ZN4Node4selfEv, .Lfunc_end1-_ZN4Node4selfEv
	.cfi_endproc

	.section	.text._ZNK4Node6followEv,#alloc,#execinstr
	.weak	_ZNK4Node6followEv
	.p2align	2
	.type	_ZNK4Node6followEv,@function
_ZNK4Node6followEv:
.Lfunc_begin2:
	.loc	1 6 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp4:
	.loc	1 6 33 prologue_end
	ld [%i0+4], %i0
	.loc	1 6 26 is_stmt 0
	ret
	restore
.Ltmp5:
.Lfunc_end2:
	.size	_ZNK4Node6followEv, .Lfunc_end2-_ZNK4Node6followEv
	.cfi_endproc

	.type	tail,@object
	.data
	.globl	tail
	.p2align	2
tail:
	.word	2
	.word	0
	.size	tail, 8

	.type	first,@object
	.globl	first
	.p2align	2
first:
	.word	1
	.word	tail
	.size	first, 8

	.type	chain,@object
	.globl	chain
	.p2align	2
chain:
	.word	first
	.size	chain, 4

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
	.byte	8
	.byte	15
	.byte	0
	.byte	73
	.byte	19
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
	.byte	11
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
	.byte	12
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
	.word	55

	.byte	1
	.byte	9
	.byte	5
	.byte	3
	.word	tail
	.byte	3
	.byte	5
	.word	.Linfo_string11
	.byte	8
	.byte	1
	.byte	2
	.byte	4
	.word	.Linfo_string4
	.word	131
	.byte	1
	.byte	3
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	138
	.byte	1
	.byte	4
	.byte	4
	.byte	5
	.word	.Linfo_string7
	.word	.Linfo_string8
	.byte	1
	.byte	5
	.word	138


	.byte	6
	.word	143

	.byte	0
	.byte	5
	.word	.Linfo_string9
	.word	.Linfo_string10
	.byte	1
	.byte	6
	.word	138


	.byte	6
	.word	148

	.byte	0
	.byte	0
	.byte	7
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	8
	.word	55
	.byte	8
	.word	55
	.byte	8
	.word	153
	.byte	9
	.word	55
	.byte	2
	.word	.Linfo_string12
	.word	55

	.byte	1
	.byte	10
	.byte	5
	.byte	3
	.word	first
	.byte	2
	.word	.Linfo_string13
	.word	138

	.byte	1
	.byte	11
	.byte	5
	.byte	3
	.word	chain
	.byte	10
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string14
	.byte	1
	.byte	13
	.word	131

	.byte	11
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	232
	.word	88
	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string15
	.word	138

	.byte	0
	.byte	11
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	264
	.word	109
	.byte	12
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string15
	.word	277

	.byte	0
	.byte	8
	.word	153
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Lfunc_begin0
	.word	.Lfunc_end0
	.word	.Lfunc_begin1
	.word	.Lfunc_end1
	.word	.Lfunc_begin2
	.word	.Lfunc_end2
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"node.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"tail"
.Linfo_string4:
	.asciz	"v"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"next"
.Linfo_string7:
	.asciz	"_ZN4Node4selfEv"
.Linfo_string8:
	.asciz	"self"
.Linfo_string9:
	.asciz	"_ZNK4Node6followEv"
.Linfo_string10:
	.asciz	"follow"
.Linfo_string11:
	.asciz	"Node"
.Linfo_string12:
	.asciz	"first"
.Linfo_string13:
	.asciz	"chain"
.Linfo_string14:
	.asciz	"main"
.Linfo_string15:
	.asciz	"this"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
