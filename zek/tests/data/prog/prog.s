	.text
	.file	"prog.c"
	.file	1 "prog.c"
	.globl	add
	.p2align	2
	.type	add,@function
add:
.Lfunc_begin0:
	.loc	1 12 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 13 13 prologue_end
	ld [%fp+-4], %i0
	.loc	1 13 17 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 13 15
	add %i0, %i1, %i0
	.loc	1 13 7
	st %i0, [%fp+-12]
	.loc	1 14 10 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 14 3 is_stmt 0
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	add, .Lfunc_end0-add
	.cfi_endproc

	.globl	twice
	.p2align	2
	.type	twice,@function
twice:
.Lfunc_begin1:
	.loc	1 18 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp2:
	.loc	1 19 14 prologue_end
	ld [%fp+-4], %o1
	.loc	1 19 10 is_stmt 0
	call add
	mov	%o1, %o0
	.loc	1 19 3
	ret
	restore %g0, %o0, %o0
.Ltmp3:
.Lfunc_end1:
	.size	twice, .Lfunc_end1-twice
	.cfi_endproc

	.globl	chain
	.p2align	2
	.type	chain,@function
chain:
.Lfunc_begin2:
	.loc	1 23 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp4:
	.loc	1 24 10 prologue_end
	call twice
	ld [%fp+-4], %o0
	.loc	1 24 3 is_stmt 0
	ret
	restore %o0, 1, %o0
.Ltmp5:
.Lfunc_end2:
	.size	chain, .Lfunc_end2-chain
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin3:
	.loc	1 28 0 is_stmt 1
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
	mov	2, %o0
.Ltmp6:
	.loc	1 30 15 prologue_end
	call add
	mov	3, %o1
	.loc	1 30 7 is_stmt 0
	st %o0, [%fp+-12]
.Ltmp7:
	.loc	1 31 8 is_stmt 1
	ba .LBB3_1
	st %g0, [%fp+-8]
.LBB3_1:
.Ltmp8:
	.loc	1 31 15 is_stmt 0
	ld [%fp+-8], %i0
	.loc	1 31 19
	sethi %hi(limit), %i1
	ld [%i1+%lo(limit)], %i1
.Ltmp9:
	.loc	1 31 3
	cmp %i0, %i1
	bge	.LBB3_4
	nop
	ba .LBB3_2
	nop
.LBB3_2:
.Ltmp10:
	.loc	1 32 15 is_stmt 1
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i1
	.loc	1 32 23 is_stmt 0
	add %i1, 1, %i1
	.loc	1 32 5
	ba .LBB3_3
	st %i1, [%i0+%lo(counter)]
.LBB3_3:
	.loc	1 31 27 is_stmt 1
	ld [%fp+-8], %i0
	add %i0, 1, %i0
	.loc	1 31 3 is_stmt 0
	ba .LBB3_1
	st %i0, [%fp+-8]
.Ltmp11:
.LBB3_4:
	.loc	1 33 18 is_stmt 1
	sethi %hi(counter), %i0
	.loc	1 33 12 is_stmt 0
	call chain
	ld [%i0+%lo(counter)], %o0
	.loc	1 33 9
	ld [%fp+-12], %i0
	add %i0, %o0, %i0
	st %i0, [%fp+-12]
	.loc	1 34 10 is_stmt 1
	ld [%fp+-12], %i1
	mov	%g0, %i0
	st %i0, [%fp+-20]
	mov	1, %i0
	.loc	1 34 16 is_stmt 0
	cmp %i1, 0
	be	.LBB3_6
	st %i0, [%fp+-16]
	.loc	1 0 16
	ld [%fp+-20], %i0
	st %i0, [%fp+-16]
.LBB3_6:
	.loc	1 34 16
	ld [%fp+-16], %i0
	.loc	1 34 3
	ret
	restore
.Ltmp12:
.Lfunc_end3:
	.size	main, .Lfunc_end3-main
	.cfi_endproc

	.type	limit,@object
	.data
	.globl	limit
	.p2align	2
limit:
	.word	3
	.size	limit, 4

	.type	arr,@object
	.globl	arr
	.p2align	2
arr:
	.word	1
	.word	2
	.word	3
	.word	4
	.size	arr, 16

	.type	s,@object
	.globl	s
	.p2align	2
s:
	.word	7
	.word	8
	.size	s, 8

	.type	p,@object
	.globl	p
	.p2align	2
p:
	.word	arr+8
	.size	p, 4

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
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	5
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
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
	.byte	6
	.byte	5
	.byte	3
	.word	limit
	.byte	3
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string5
	.word	79

	.byte	1
	.byte	7
	.byte	5
	.byte	3
	.word	arr
	.byte	4
	.word	55
	.byte	5
	.word	91
	.byte	4
	.byte	0
	.byte	6
	.word	.Linfo_string6
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string7
	.word	115

	.byte	1
	.byte	8
	.byte	5
	.byte	3
	.word	s
	.byte	7
	.word	.Linfo_string10
	.byte	8
	.byte	1
	.byte	3
	.byte	8
	.word	.Linfo_string8
	.word	55
	.byte	1
	.byte	3
	.byte	0
	.byte	8
	.word	.Linfo_string9
	.word	55
	.byte	1
	.byte	3
	.byte	4
	.byte	0
	.byte	2
	.word	.Linfo_string11
	.word	165

	.byte	1
	.byte	9
	.byte	5
	.byte	3
	.word	p
	.byte	9
	.word	55
	.byte	2
	.word	.Linfo_string12
	.word	55

	.byte	1
	.byte	5
	.byte	5
	.byte	3
	.word	counter
	.byte	10
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string13
	.byte	1
	.byte	11

	.word	55

	.byte	11
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string17
	.byte	1
	.byte	11
	.word	55
	.byte	11
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string18
	.byte	1
	.byte	11
	.word	55
	.byte	12
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string19
	.byte	1
	.byte	13
	.word	55
	.byte	0
	.byte	10
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string14
	.byte	1
	.byte	17

	.word	55

	.byte	11
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string20
	.byte	1
	.byte	17
	.word	55
	.byte	0
	.byte	10
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string15
	.byte	1
	.byte	22

	.word	55

	.byte	11
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string20
	.byte	1
	.byte	22
	.word	55
	.byte	0
	.byte	10
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string16
	.byte	1
	.byte	27

	.word	55

	.byte	12
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string21
	.byte	1
	.byte	29
	.word	55
	.byte	12
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string22
	.byte	1
	.byte	30
	.word	55
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"prog.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"limit"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"arr"
.Linfo_string6:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string7:
	.asciz	"s"
.Linfo_string8:
	.asciz	"first"
.Linfo_string9:
	.asciz	"second"
.Linfo_string10:
	.asciz	"pair"
.Linfo_string11:
	.asciz	"p"
.Linfo_string12:
	.asciz	"counter"
.Linfo_string13:
	.asciz	"add"
.Linfo_string14:
	.asciz	"twice"
.Linfo_string15:
	.asciz	"chain"
.Linfo_string16:
	.asciz	"main"
.Linfo_string17:
	.asciz	"a"
.Linfo_string18:
	.asciz	"b"
.Linfo_string19:
	.asciz	"sum"
.Linfo_string20:
	.asciz	"v"
.Linfo_string21:
	.asciz	"i"
.Linfo_string22:
	.asciz	"total"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
