	.text
	.file	"prog.c"
	.file	0 "/src/prog.c" md5 0x2d039c5f60ce76abd6e746efbb279e27
	.globl	add
	.p2align	2
	.type	add,@function
add:
.Lfunc_begin0:
	.loc	0 12 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	0 13 15 prologue_end
	add %i1, %i0, %i0
.Ltmp1:
	.loc	0 14 3
	ret
	restore
.Ltmp2:
.Lfunc_end0:
	.size	add, .Lfunc_end0-add
	.cfi_endproc

	.globl	twice
	.p2align	2
	.type	twice,@function
twice:
.Lfunc_begin1:
	.loc	0 18 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp3:
	.loc	0 13 15 prologue_end
	sll %i0, 1, %i0
.Ltmp4:
	.loc	0 19 3
	ret
	restore
.Ltmp5:
.Lfunc_end1:
	.size	twice, .Lfunc_end1-twice
	.cfi_endproc

	.globl	chain
	.p2align	2
	.type	chain,@function
chain:
.Lfunc_begin2:
	.loc	0 23 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp6:
	.loc	0 13 15 prologue_end
	sll %i0, 1, %i0
.Ltmp7:
	.loc	0 24 19
	or %i0, 1, %i0
	.loc	0 24 3 is_stmt 0
	ret
	restore
.Ltmp8:
.Lfunc_end2:
	.size	chain, .Lfunc_end2-chain
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin3:
	.loc	0 28 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp9:
	sethi %hi(limit), %i0
	ld [%i0+%lo(limit)], %i1
	sethi %hi(counter), %i2
.Ltmp10:
	.loc	0 31 3 prologue_end
	cmp %i1, 1
	bl	.LBB3_2
	ld [%i2+%lo(counter)], %i0
.Ltmp11:
	add %i1, %i0, %i0
.Ltmp12:
	.loc	0 32 13
	st %i0, [%i2+%lo(counter)]
.Ltmp13:
.LBB3_2:
	.loc	0 34 16
	cmp %i0, -3
	be	.LBB3_3
	nop
.Ltmp14:
	.loc	0 34 3 is_stmt 0
	ret
	restore %g0, %g0, %o0
.Ltmp15:
.LBB3_3:
	ret
	restore %g0, 1, %o0
.Ltmp16:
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

	.section	.debug_loclists
	.word	.Ldebug_list_header_end0-.Ldebug_list_header_start0
.Ldebug_list_header_start0:
	.half	5
	.byte	4
	.byte	0
	.word	6
.Lloclists_table_base0:
	.word	.Ldebug_loc0-.Lloclists_table_base0
	.word	.Ldebug_loc1-.Lloclists_table_base0
	.word	.Ldebug_loc2-.Lloclists_table_base0
	.word	.Ldebug_loc3-.Lloclists_table_base0
	.word	.Ldebug_loc4-.Lloclists_table_base0
	.word	.Ldebug_loc5-.Lloclists_table_base0
.Ldebug_loc0:
	.byte	4
	.uleb128 .Lfunc_begin0-.Lfunc_begin0
	.uleb128 .Ltmp1-.Lfunc_begin0
	.byte	1
	.byte	104
	.byte	0
.Ldebug_loc1:
	.byte	4
	.uleb128 .Ltmp1-.Lfunc_begin0
	.uleb128 .Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	104
	.byte	0
.Ldebug_loc2:
	.byte	4
	.uleb128 .Lfunc_begin1-.Lfunc_begin0
	.uleb128 .Ltmp4-.Lfunc_begin0
	.byte	1
	.byte	104
	.byte	0
.Ldebug_loc3:
	.byte	4
	.uleb128 .Lfunc_begin2-.Lfunc_begin0
	.uleb128 .Ltmp7-.Lfunc_begin0
	.byte	1
	.byte	104
	.byte	0
.Ldebug_loc4:
	.byte	4
	.uleb128 .Ltmp9-.Lfunc_begin0
	.uleb128 .Ltmp13-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	5
	.byte	159
	.byte	4
	.uleb128 .Ltmp13-.Lfunc_begin0
	.uleb128 .Lfunc_end3-.Lfunc_begin0
	.byte	10
	.byte	17
	.byte	5
	.byte	136
	.byte	0
	.byte	49
	.byte	36
	.byte	49
	.byte	33
	.byte	34
	.byte	159
	.byte	0
.Ldebug_loc5:
	.byte	4
	.uleb128 .Ltmp9-.Lfunc_begin0
	.uleb128 .Ltmp11-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	0
	.byte	159
	.byte	0
.Ldebug_list_header_end0:
	.section	.debug_abbrev
	.byte	1
	.byte	17
	.byte	1
	.byte	37
	.byte	37
	.byte	19
	.byte	5
	.byte	3
	.byte	37
	.byte	114
	.byte	23
	.byte	16
	.byte	23
	.byte	27
	.byte	37
	.byte	17
	.byte	27
	.byte	18
	.byte	6
	.byte	115
	.byte	23
	.ascii	"\214\001"
	.byte	23
	.byte	0
	.byte	0
	.byte	2
	.byte	52
	.byte	0
	.byte	3
	.byte	37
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
	.byte	37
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
	.byte	37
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
	.byte	37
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
	.byte	37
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
	.byte	27
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	122
	.byte	25
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	11
	.byte	5
	.byte	0
	.byte	2
	.byte	34
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	13
	.byte	52
	.byte	0
	.byte	2
	.byte	34
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	14
	.byte	46
	.byte	1
	.byte	3
	.byte	37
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
	.byte	32
	.byte	33
	.byte	1
	.byte	0
	.byte	0
	.byte	15
	.byte	5
	.byte	0
	.byte	3
	.byte	37
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	16
	.byte	52
	.byte	0
	.byte	3
	.byte	37
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	17
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	17
	.byte	27
	.byte	18
	.byte	6
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	18
	.byte	46
	.byte	1
	.byte	17
	.byte	27
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	122
	.byte	25
	.byte	3
	.byte	37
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
	.byte	19
	.byte	5
	.byte	0
	.byte	2
	.byte	34
	.byte	3
	.byte	37
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	20
	.byte	52
	.byte	0
	.byte	2
	.byte	34
	.byte	3
	.byte	37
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
	.half	5
	.byte	1
	.byte	4
	.word	.debug_abbrev
	.byte	1
	.byte	0
	.half	12
	.byte	1
	.word	.Lstr_offsets_base0
	.word	.Lline_table_start0
	.byte	2
	.byte	5
	.word	.Lfunc_end3-.Lfunc_begin0
	.word	.Laddr_table_base0
	.word	.Lloclists_table_base0
	.byte	2
	.byte	3
	.word	50

	.byte	0
	.byte	6
	.byte	2
	.byte	161
	.byte	0
	.byte	3
	.byte	4
	.byte	5
	.byte	4
	.byte	2
	.byte	5
	.word	65

	.byte	0
	.byte	7
	.byte	2
	.byte	161
	.byte	1
	.byte	4
	.word	50
	.byte	5
	.word	77
	.byte	4
	.byte	0
	.byte	6
	.byte	6
	.byte	8
	.byte	7
	.byte	2
	.byte	7
	.word	92

	.byte	0
	.byte	8
	.byte	2
	.byte	161
	.byte	2
	.byte	7
	.byte	10
	.byte	8
	.byte	0
	.byte	3
	.byte	8
	.byte	8
	.word	50
	.byte	0
	.byte	3
	.byte	0
	.byte	8
	.byte	9
	.word	50
	.byte	0
	.byte	3
	.byte	4
	.byte	0
	.byte	2
	.byte	11
	.word	127

	.byte	0
	.byte	9
	.byte	2
	.byte	161
	.byte	3
	.byte	9
	.word	50
	.byte	2
	.byte	12
	.word	50

	.byte	0
	.byte	5
	.byte	2
	.byte	161
	.byte	4
	.byte	10
	.byte	5
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	175
	.byte	11
	.byte	0
	.word	183
	.byte	12
	.byte	1
	.byte	105
	.word	191
	.byte	13
	.byte	1
	.word	199
	.byte	0
	.byte	14
	.byte	13
	.byte	0
	.byte	11

	.word	50


	.byte	15
	.byte	14
	.byte	0
	.byte	11
	.word	50
	.byte	15
	.byte	15
	.byte	0
	.byte	11
	.word	50
	.byte	16
	.byte	16
	.byte	0
	.byte	13
	.word	50
	.byte	0
	.byte	10
	.byte	6
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	255
	.byte	11
	.byte	2
	.word	263
	.byte	17
	.word	175
	.byte	7
	.word	.Ltmp4-.Ltmp3
	.byte	0
	.byte	19
	.byte	10
	.byte	12
	.byte	1
	.byte	104
	.word	183
	.byte	12
	.byte	1
	.byte	104
	.word	191
	.byte	0
	.byte	0
	.byte	14
	.byte	17
	.byte	0
	.byte	17

	.word	50


	.byte	15
	.byte	18
	.byte	0
	.byte	17
	.word	50
	.byte	0
	.byte	18
	.byte	8
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.byte	19
	.byte	0
	.byte	22

	.word	50

	.byte	19
	.byte	3
	.byte	18
	.byte	0
	.byte	22
	.word	50
	.byte	17
	.word	255
	.byte	9
	.word	.Ltmp7-.Ltmp6
	.byte	0
	.byte	24
	.byte	10
	.byte	12
	.byte	1
	.byte	104
	.word	263
	.byte	17
	.word	175
	.byte	9
	.word	.Ltmp7-.Ltmp6
	.byte	0
	.byte	19
	.byte	10
	.byte	12
	.byte	1
	.byte	104
	.word	183
	.byte	12
	.byte	1
	.byte	104
	.word	191
	.byte	0
	.byte	0
	.byte	0
	.byte	18
	.byte	10
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.byte	20
	.byte	0
	.byte	27

	.word	50

	.byte	20
	.byte	4
	.byte	21
	.byte	0
	.byte	30
	.word	50
	.byte	20
	.byte	5
	.byte	22
	.byte	0
	.byte	29
	.word	50
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str_offsets
	.word	96
	.half	5
	.half	0
.Lstr_offsets_base0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"prog.c"
.Linfo_string2:
	.asciz	"/src"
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
	.asciz	"a"
.Linfo_string15:
	.asciz	"b"
.Linfo_string16:
	.asciz	"sum"
.Linfo_string17:
	.asciz	"twice"
.Linfo_string18:
	.asciz	"v"
.Linfo_string19:
	.asciz	"chain"
.Linfo_string20:
	.asciz	"main"
.Linfo_string21:
	.asciz	"total"
.Linfo_string22:
	.asciz	"i"
	.section	.debug_str_offsets
	.word	.Linfo_string0
	.word	.Linfo_string1
	.word	.Linfo_string2
	.word	.Linfo_string3
	.word	.Linfo_string4
	.word	.Linfo_string5
	.word	.Linfo_string6
	.word	.Linfo_string7
	.word	.Linfo_string8
	.word	.Linfo_string9
	.word	.Linfo_string10
	.word	.Linfo_string11
	.word	.Linfo_string12
	.word	.Linfo_string13
	.word	.Linfo_string14
	.word	.Linfo_string15
	.word	.Linfo_string16
	.word	.Linfo_string17
	.word	.Linfo_string18
	.word	.Linfo_string19
	.word	.Linfo_string20
	.word	.Linfo_string21
	.word	.Linfo_string22
	.section	.debug_addr
	.word	.Ldebug_addr_end0-.Ldebug_addr_start0
.Ldebug_addr_start0:
	.half	5
	.byte	4
	.byte	0
.Laddr_table_base0:
	.word	limit
	.word	arr
	.word	s
	.word	p
	.word	counter
	.word	.Lfunc_begin0
	.word	.Lfunc_begin1
	.word	.Ltmp3
	.word	.Lfunc_begin2
	.word	.Ltmp6
	.word	.Lfunc_begin3
.Ldebug_addr_end0:
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
