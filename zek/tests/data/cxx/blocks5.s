	.text
	.file	"blocks.c"
	.file	0 "/tmp/zfixtures/cxx/blocks.c" md5 0x8c40acd293ea0d2c0463c865d7b17e7b
	.section	.text.leaf,#alloc,#execinstr
	.globl	leaf
	.p2align	2
	.type	leaf,@function
leaf:
.Lfunc_begin0:
	.loc	0 8 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	0 9 8 prologue_end
	sethi %hi(sink), %i2
	.loc	0 10 12
	add %i0, 1, %i1
	.loc	0 9 8
	st %i0, [%i2+%lo(sink)]
	.loc	0 10 3
	ret
	restore %g0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	leaf, .Lfunc_end0-leaf
	.cfi_endproc

	.section	.text.nested,#alloc,#execinstr
	.globl	nested
	.p2align	2
	.type	nested,@function
nested:
.Lfunc_begin1:
	.loc	0 19 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	0 22 17 prologue_end
	call leaf
	add %i0, 1, %o0
.Ltmp3:
	mov	%o0, %i1
.Ltmp4:
	.loc	0 24 23
	call leaf
	sll %o0, 1, %o0
.Ltmp5:
	.loc	0 14 13
	smul %i0, %i0, %i2
.Ltmp6:
	.loc	0 15 8
	sethi %hi(sink), %i3
.Ltmp7:
	.loc	0 25 13
	add %i2, %i0, %i0
.Ltmp8:
	.loc	0 27 11
	add %i0, %i1, %i0
.Ltmp9:
	.loc	0 29 16
	add %i0, %o0, %i0
.Ltmp10:
	.loc	0 15 8
	st %i2, [%i3+%lo(sink)]
.Ltmp11:
	.loc	0 29 3
	ret
	restore
.Ltmp12:
.Lfunc_end1:
	.size	nested, .Lfunc_end1-nested
	.cfi_endproc

	.section	.text.caller,#alloc,#execinstr
	.globl	caller
	.p2align	2
	.type	caller,@function
caller:
.Lfunc_begin2:
	.loc	0 32 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp13:
	.loc	0 33 11 prologue_end
	call leaf
	smul %i0, 3, %o0
.Ltmp14:
	.loc	0 34 10
	call leaf
	nop
.Ltmp15:
	.loc	0 34 3 is_stmt 0
	ret
	restore %o0, %i0, %o0
.Ltmp16:
.Lfunc_end2:
	.size	caller, .Lfunc_end2-caller
	.cfi_endproc

	.section	.text.cold,#alloc,#execinstr
	.globl	rarely
	.p2align	2
	.type	rarely,@function
rarely:
.Lfunc_begin3:
	.loc	0 37 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp17:
	.loc	0 38 10 prologue_end
	call leaf
	mov	%i0, %o0
.Ltmp18:
	.loc	0 38 3 is_stmt 0
	ret
	restore %o0, -1, %o0
.Ltmp19:
.Lfunc_end3:
	.size	rarely, .Lfunc_end3-rarely
	.cfi_endproc

	.section	.text.main,#alloc,#execinstr
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin4:
	.loc	0 41 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp20:
	.loc	0 22 17 prologue_end
	call leaf
	mov	3, %o0
.Ltmp21:
	mov	%o0, %i0
.Ltmp22:
	.loc	0 24 23
	call leaf
	sll %o0, 1, %o0
.Ltmp23:
	.loc	0 15 8
	sethi %hi(sink), %i1
	mov	4, %i2
	st %i2, [%i1+%lo(sink)]
.Ltmp24:
	.loc	0 27 11
	add %i0, %o0, %i0
.Ltmp25:
	.loc	0 42 22
	call caller
	mov	5, %o0
.Ltmp26:
	.loc	0 29 16
	add %i0, %o0, %i0
.Ltmp27:
	.loc	0 42 34
	call rarely
	mov	7, %o0
.Ltmp28:
	.loc	0 42 20 is_stmt 0
	add %i0, %o0, %i0
	.loc	0 42 3
	ret
	restore %i0, 6, %o0
.Ltmp29:
.Lfunc_end4:
	.size	main, .Lfunc_end4-main
	.cfi_endproc

	.type	sink,@object
	.section	.bss,#alloc,#write
	.globl	sink
	.p2align	2
sink:
	.word	0
	.size	sink, 4

	.section	.debug_loclists
	.word	.Ldebug_list_header_end0-.Ldebug_list_header_start0
.Ldebug_list_header_start0:
	.half	5
	.byte	4
	.byte	0
	.word	9
.Lloclists_table_base0:
	.word	.Ldebug_loc0-.Lloclists_table_base0
	.word	.Ldebug_loc1-.Lloclists_table_base0
	.word	.Ldebug_loc2-.Lloclists_table_base0
	.word	.Ldebug_loc3-.Lloclists_table_base0
	.word	.Ldebug_loc4-.Lloclists_table_base0
	.word	.Ldebug_loc5-.Lloclists_table_base0
	.word	.Ldebug_loc6-.Lloclists_table_base0
	.word	.Ldebug_loc7-.Lloclists_table_base0
	.word	.Ldebug_loc8-.Lloclists_table_base0
.Ldebug_loc0:
	.byte	3
	.byte	2
	.uleb128 .Ltmp8-.Lfunc_begin1
	.byte	1
	.byte	104
	.byte	0
.Ldebug_loc1:
	.byte	1
	.byte	2
	.byte	4
	.uleb128 .Ltmp2-.Lfunc_begin1
	.uleb128 .Ltmp5-.Lfunc_begin1
	.byte	1
	.byte	104
	.byte	0
.Ldebug_loc2:
	.byte	1
	.byte	2
	.byte	4
	.uleb128 .Ltmp4-.Lfunc_begin1
	.uleb128 .Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	105
	.byte	0
.Ldebug_loc3:
	.byte	1
	.byte	2
	.byte	4
	.uleb128 .Ltmp5-.Lfunc_begin1
	.uleb128 .Ltmp8-.Lfunc_begin1
	.byte	1
	.byte	104
	.byte	0
.Ldebug_loc4:
	.byte	1
	.byte	2
	.byte	4
	.uleb128 .Ltmp5-.Lfunc_begin1
	.uleb128 .Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	88
	.byte	0
.Ldebug_loc5:
	.byte	1
	.byte	2
	.byte	4
	.uleb128 .Ltmp6-.Lfunc_begin1
	.uleb128 .Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	106
	.byte	0
.Ldebug_loc6:
	.byte	1
	.byte	5
	.byte	4
	.uleb128 .Ltmp14-.Lfunc_begin2
	.uleb128 .Ltmp15-.Lfunc_begin2
	.byte	1
	.byte	88
	.byte	0
.Ldebug_loc7:
	.byte	1
	.byte	10
	.byte	4
	.uleb128 .Ltmp20-.Lfunc_begin4
	.uleb128 .Ltmp23-.Lfunc_begin4
	.byte	3
	.byte	17
	.byte	2
	.byte	159
	.byte	0
.Ldebug_loc8:
	.byte	1
	.byte	10
	.byte	4
	.uleb128 .Ltmp22-.Lfunc_begin4
	.uleb128 .Ltmp25-.Lfunc_begin4
	.byte	1
	.byte	104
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
	.byte	1
	.byte	85
	.byte	35
	.byte	115
	.byte	23
	.byte	116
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
	.byte	37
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
	.byte	6
	.byte	5
	.byte	0
	.byte	2
	.byte	24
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
	.byte	7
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
	.byte	32
	.byte	33
	.byte	1
	.byte	0
	.byte	0
	.byte	8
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
	.byte	9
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
	.byte	52
	.byte	0
	.byte	2
	.byte	34
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	13
	.byte	11
	.byte	1
	.byte	85
	.byte	35
	.byte	0
	.byte	0
	.byte	14
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	85
	.byte	35
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	15
	.byte	72
	.byte	0
	.byte	127
	.byte	19
	.byte	125
	.byte	27
	.byte	0
	.byte	0
	.byte	16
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
	.byte	17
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
	.byte	18
	.byte	11
	.byte	1
	.byte	0
	.byte	0
	.byte	19
	.byte	5
	.byte	0
	.byte	28
	.byte	13
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	20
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
	.byte	21
	.byte	52
	.byte	0
	.byte	28
	.byte	13
	.byte	49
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
	.word	0
	.byte	5
	.word	.Laddr_table_base0
	.word	.Lrnglists_table_base0
	.word	.Lloclists_table_base0
	.byte	2
	.byte	3
	.word	54

	.byte	0
	.byte	6
	.byte	2
	.byte	161
	.byte	0
	.byte	3
	.word	59
	.byte	4
	.byte	4
	.byte	5
	.byte	4
	.byte	5
	.byte	1
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.byte	13
	.byte	0
	.byte	8

	.word	59

	.byte	6
	.byte	1
	.byte	104
	.byte	17
	.byte	0
	.byte	8
	.word	59
	.byte	0
	.byte	7
	.byte	5
	.byte	0
	.byte	13

	.word	59

	.byte	8
	.byte	6
	.byte	0
	.byte	13
	.word	59
	.byte	9
	.byte	7
	.byte	0
	.byte	14
	.word	59
	.byte	0
	.byte	10
	.byte	2
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	270
	.byte	11
	.byte	0
	.word	278
	.byte	12
	.byte	1
	.word	286
	.byte	13
	.byte	0
	.byte	12
	.byte	2
	.word	295
	.byte	13
	.byte	1
	.byte	12
	.byte	4
	.word	304
	.byte	0
	.byte	0
	.byte	14
	.word	89
	.byte	2
	.byte	0
	.byte	29
	.byte	18
	.byte	11
	.byte	3
	.word	97
	.byte	12
	.byte	5
	.word	105
	.byte	0
	.byte	15
	.word	63
	.byte	3
	.byte	15
	.word	63
	.byte	4
	.byte	0
	.byte	5
	.byte	5
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.byte	14
	.byte	0
	.byte	32

	.word	59

	.byte	6
	.byte	1
	.byte	104
	.byte	18
	.byte	0
	.byte	32
	.word	59
	.byte	16
	.byte	6
	.byte	19
	.byte	0
	.byte	33
	.word	59
	.byte	15
	.word	63
	.byte	6
	.byte	15
	.word	63
	.byte	7
	.byte	0
	.byte	5
	.byte	8
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.byte	15
	.byte	0
	.byte	37

	.word	59

	.byte	6
	.byte	1
	.byte	104
	.byte	18
	.byte	0
	.byte	37
	.word	59
	.byte	15
	.word	63
	.byte	9
	.byte	0
	.byte	17
	.byte	8
	.byte	0
	.byte	19

	.word	59


	.byte	8
	.byte	9
	.byte	0
	.byte	19
	.word	59
	.byte	9
	.byte	10
	.byte	0
	.byte	20
	.word	59
	.byte	18
	.byte	9
	.byte	11
	.byte	0
	.byte	22
	.word	59
	.byte	18
	.byte	9
	.byte	12
	.byte	0
	.byte	24
	.word	59
	.byte	0
	.byte	0
	.byte	0
	.byte	5
	.byte	10
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110

	.byte	16
	.byte	0
	.byte	41

	.word	59

	.byte	14
	.word	270
	.byte	3
	.byte	0
	.byte	42
	.byte	10
	.byte	19
	.byte	2
	.word	278
	.byte	12
	.byte	7
	.word	286
	.byte	13
	.byte	4
	.byte	12
	.byte	8
	.word	295
	.byte	0
	.byte	20
	.word	89
	.byte	11
	.word	.Ltmp24-.Ltmp23
	.byte	0
	.byte	29
	.byte	18
	.byte	19
	.byte	2
	.word	97
	.byte	21
	.byte	4
	.word	105
	.byte	0
	.byte	0
	.byte	15
	.word	63
	.byte	12
	.byte	15
	.word	63
	.byte	11
	.byte	15
	.word	191
	.byte	13
	.byte	15
	.word	238
	.byte	14
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_rnglists
	.word	.Ldebug_list_header_end1-.Ldebug_list_header_start1
.Ldebug_list_header_start1:
	.half	5
	.byte	4
	.byte	0
	.word	6
.Lrnglists_table_base0:
	.word	.Ldebug_ranges0-.Lrnglists_table_base0
	.word	.Ldebug_ranges1-.Lrnglists_table_base0
	.word	.Ldebug_ranges2-.Lrnglists_table_base0
	.word	.Ldebug_ranges3-.Lrnglists_table_base0
	.word	.Ldebug_ranges4-.Lrnglists_table_base0
	.word	.Ldebug_ranges5-.Lrnglists_table_base0
.Ldebug_ranges0:
	.byte	1
	.byte	2
	.byte	4
	.uleb128 .Ltmp2-.Lfunc_begin1
	.uleb128 .Ltmp5-.Lfunc_begin1
	.byte	4
	.uleb128 .Ltmp7-.Lfunc_begin1
	.uleb128 .Ltmp9-.Lfunc_begin1
	.byte	0
.Ldebug_ranges1:
	.byte	1
	.byte	2
	.byte	4
	.uleb128 .Ltmp4-.Lfunc_begin1
	.uleb128 .Ltmp5-.Lfunc_begin1
	.byte	4
	.uleb128 .Ltmp7-.Lfunc_begin1
	.uleb128 .Ltmp8-.Lfunc_begin1
	.byte	0
.Ldebug_ranges2:
	.byte	1
	.byte	2
	.byte	4
	.uleb128 .Ltmp5-.Lfunc_begin1
	.uleb128 .Ltmp7-.Lfunc_begin1
	.byte	4
	.uleb128 .Ltmp10-.Lfunc_begin1
	.uleb128 .Ltmp11-.Lfunc_begin1
	.byte	0
.Ldebug_ranges3:
	.byte	1
	.byte	10
	.byte	4
	.uleb128 .Ltmp20-.Lfunc_begin4
	.uleb128 .Ltmp25-.Lfunc_begin4
	.byte	4
	.uleb128 .Ltmp26-.Lfunc_begin4
	.uleb128 .Ltmp27-.Lfunc_begin4
	.byte	0
.Ldebug_ranges4:
	.byte	1
	.byte	10
	.byte	4
	.uleb128 .Ltmp20-.Lfunc_begin4
	.uleb128 .Ltmp23-.Lfunc_begin4
	.byte	4
	.uleb128 .Ltmp24-.Lfunc_begin4
	.uleb128 .Ltmp25-.Lfunc_begin4
	.byte	0
.Ldebug_ranges5:
	.byte	3
	.byte	1
	.uleb128 .Lfunc_end0-.Lfunc_begin0
	.byte	3
	.byte	2
	.uleb128 .Lfunc_end1-.Lfunc_begin1
	.byte	3
	.byte	5
	.uleb128 .Lfunc_end2-.Lfunc_begin2
	.byte	3
	.byte	8
	.uleb128 .Lfunc_end3-.Lfunc_begin3
	.byte	3
	.byte	10
	.uleb128 .Lfunc_end4-.Lfunc_begin4
	.byte	0
.Ldebug_list_header_end1:
	.section	.debug_str_offsets
	.word	84
	.half	5
	.half	0
.Lstr_offsets_base0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"blocks.c"
.Linfo_string2:
	.asciz	"/tmp/zfixtures/cxx"
.Linfo_string3:
	.asciz	"sink"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"square"
.Linfo_string6:
	.asciz	"x"
.Linfo_string7:
	.asciz	"y"
.Linfo_string8:
	.asciz	"nested"
.Linfo_string9:
	.asciz	"a"
.Linfo_string10:
	.asciz	"outer"
.Linfo_string11:
	.asciz	"inner"
.Linfo_string12:
	.asciz	"innermost"
.Linfo_string13:
	.asciz	"leaf"
.Linfo_string14:
	.asciz	"caller"
.Linfo_string15:
	.asciz	"rarely"
.Linfo_string16:
	.asciz	"main"
.Linfo_string17:
	.asciz	"v"
.Linfo_string18:
	.asciz	"n"
.Linfo_string19:
	.asciz	"r"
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
	.section	.debug_addr
	.word	.Ldebug_addr_end0-.Ldebug_addr_start0
.Ldebug_addr_start0:
	.half	5
	.byte	4
	.byte	0
.Laddr_table_base0:
	.word	sink
	.word	.Lfunc_begin0
	.word	.Lfunc_begin1
	.word	.Ltmp3
	.word	.Ltmp5
	.word	.Lfunc_begin2
	.word	.Ltmp14
	.word	.Ltmp15
	.word	.Lfunc_begin3
	.word	.Ltmp18
	.word	.Lfunc_begin4
	.word	.Ltmp23
	.word	.Ltmp21
	.word	.Ltmp26
	.word	.Ltmp28
.Ldebug_addr_end0:
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
