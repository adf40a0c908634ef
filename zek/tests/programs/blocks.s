	.text
	.file	"blocks.c"
	.file	1 "blocks.c"
	.globl	leaf
	.p2align	2
	.type	leaf,@function
leaf:
.Lfunc_begin0:
	.loc	1 8 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 9 8 prologue_end
	sethi %hi(sink), %i2
	.loc	1 10 12
	add %i0, 1, %i1
	.loc	1 9 8
	st %i0, [%i2+%lo(sink)]
	.loc	1 10 3
	ret
	restore %g0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	leaf, .Lfunc_end0-leaf
	.cfi_endproc

	.globl	nested
	.p2align	2
	.type	nested,@function
nested:
.Lfunc_begin1:
	.loc	1 19 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 22 17 prologue_end
	call leaf
	add %i0, 1, %o0
.Ltmp3:
	mov	%o0, %i1
.Ltmp4:
	.loc	1 24 23
	call leaf
	sll %o0, 1, %o0
.Ltmp5:
	.loc	1 14 13
	smul %i0, %i0, %i2
.Ltmp6:
	.loc	1 15 8
	sethi %hi(sink), %i3
.Ltmp7:
	.loc	1 25 13
	add %i2, %i0, %i0
.Ltmp8:
	.loc	1 27 11
	add %i0, %i1, %i0
.Ltmp9:
	.loc	1 29 16
	add %i0, %o0, %i0
.Ltmp10:
	.loc	1 15 8
	st %i2, [%i3+%lo(sink)]
.Ltmp11:
	.loc	1 29 3
	ret
	restore
.Ltmp12:
.Lfunc_end1:
	.size	nested, .Lfunc_end1-nested
	.cfi_endproc

	.globl	caller
	.p2align	2
	.type	caller,@function
caller:
.Lfunc_begin2:
	.loc	1 32 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp13:
	.loc	1 33 11 prologue_end
	call leaf
	smul %i0, 3, %o0
.Ltmp14:
	.loc	1 34 10
	call leaf
	nop
.Ltmp15:
	.loc	1 34 3 is_stmt 0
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
	.loc	1 37 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp17:
	.loc	1 38 10 prologue_end
	call leaf
	mov	%i0, %o0
.Ltmp18:
	.loc	1 38 3 is_stmt 0
	ret
	restore %o0, -1, %o0
.Ltmp19:
.Lfunc_end3:
	.size	rarely, .Lfunc_end3-rarely
	.cfi_endproc

	.text
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin4:
	.loc	1 41 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp20:
	.loc	1 22 17 prologue_end
	call leaf
	mov	3, %o0
.Ltmp21:
	mov	%o0, %i0
.Ltmp22:
	.loc	1 24 23
	call leaf
	sll %o0, 1, %o0
.Ltmp23:
	.loc	1 15 8
	sethi %hi(sink), %i1
	mov	4, %i2
	st %i2, [%i1+%lo(sink)]
.Ltmp24:
	.loc	1 27 11
	add %i0, %o0, %i0
.Ltmp25:
	.loc	1 42 22
	call caller
	mov	5, %o0
.Ltmp26:
	.loc	1 29 16
	add %i0, %o0, %i0
.Ltmp27:
	.loc	1 42 34
	call rarely
	mov	7, %o0
.Ltmp28:
	.loc	1 42 20 is_stmt 0
	add %i0, %o0, %i0
	.loc	1 42 3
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

	.section	.debug_loc
.Ldebug_loc0:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc1:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Ltmp2-.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc2:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc3:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc4:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	1
	.byte	88
	.word	0
	.word	0
.Ldebug_loc5:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc6:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Ltmp14-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	1
	.byte	88
	.word	0
	.word	0
.Ldebug_loc7:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Ltmp20-.Lfunc_begin0
	.word	.Ltmp23-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	2
	.byte	159
	.word	0
	.word	0
.Ldebug_loc8:
	.word	-1
	.word	.Lfunc_begin0
	.word	.Ltmp22-.Lfunc_begin0
	.word	.Ltmp25-.Lfunc_begin0
	.half	1
	.byte	104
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
	.ascii	"\227B"
	.byte	25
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
	.byte	7
	.byte	46
	.byte	1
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
	.byte	32
	.byte	11
	.byte	0
	.byte	0
	.byte	8
	.byte	5
	.byte	0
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
	.byte	46
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.ascii	"\227B"
	.byte	25
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	11
	.byte	5
	.byte	0
	.byte	2
	.byte	23
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	52
	.byte	0
	.byte	2
	.byte	23
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	13
	.byte	11
	.byte	1
	.byte	85
	.byte	23
	.byte	0
	.byte	0
	.byte	14
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	85
	.byte	23
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	15
	.ascii	"\211\202\001"
	.byte	0
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	0
	.byte	0
	.byte	16
	.byte	52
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
	.byte	17
	.byte	46
	.byte	1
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
	.byte	32
	.byte	11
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
	.byte	1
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
	.half	4
	.word	.debug_abbrev
	.byte	4
	.byte	1
	.word	.Linfo_string0
	.half	12
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	0
	.word	.Ldebug_ranges5
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	6
	.byte	5
	.byte	3
	.word	sink
	.byte	3
	.word	60
	.byte	4
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string13
	.byte	1
	.byte	8

	.word	60

	.byte	6
	.byte	1
	.byte	104
	.word	.Linfo_string17
	.byte	1
	.byte	8
	.word	60
	.byte	0
	.byte	7
	.word	.Linfo_string5
	.byte	1
	.byte	13

	.word	60
	.byte	1
	.byte	8
	.word	.Linfo_string6
	.byte	1
	.byte	13
	.word	60
	.byte	9
	.word	.Linfo_string7
	.byte	1
	.byte	14
	.word	60
	.byte	0
	.byte	10
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	362
	.byte	11
	.word	.Ldebug_loc0
	.word	374
	.byte	12
	.word	.Ldebug_loc1
	.word	385
	.byte	13
	.word	.Ldebug_ranges0
	.byte	12
	.word	.Ldebug_loc2
	.word	397
	.byte	13
	.word	.Ldebug_ranges1
	.byte	12
	.word	.Ldebug_loc4
	.word	409
	.byte	0
	.byte	0
	.byte	14
	.word	102
	.word	.Ldebug_ranges2
	.byte	1
	.byte	29
	.byte	18
	.byte	11
	.word	.Ldebug_loc3
	.word	114
	.byte	12
	.word	.Ldebug_loc5
	.word	125
	.byte	0
	.byte	15
	.word	67
	.word	.Ltmp3
	.byte	15
	.word	67
	.word	.Ltmp5
	.byte	0
	.byte	5
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string14
	.byte	1
	.byte	32

	.word	60

	.byte	6
	.byte	1
	.byte	104
	.word	.Linfo_string18
	.byte	1
	.byte	32
	.word	60
	.byte	16
	.word	.Ldebug_loc6
	.word	.Linfo_string19
	.byte	1
	.byte	33
	.word	60
	.byte	15
	.word	67
	.word	.Ltmp14
	.byte	15
	.word	67
	.word	.Ltmp15
	.byte	0
	.byte	5
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.word	.Linfo_string15
	.byte	1
	.byte	37

	.word	60

	.byte	6
	.byte	1
	.byte	104
	.word	.Linfo_string18
	.byte	1
	.byte	37
	.word	60
	.byte	15
	.word	67
	.word	.Ltmp18
	.byte	0
	.byte	17
	.word	.Linfo_string8
	.byte	1
	.byte	19

	.word	60

	.byte	1
	.byte	8
	.word	.Linfo_string9
	.byte	1
	.byte	19
	.word	60
	.byte	9
	.word	.Linfo_string10
	.byte	1
	.byte	20
	.word	60
	.byte	18
	.byte	9
	.word	.Linfo_string11
	.byte	1
	.byte	22
	.word	60
	.byte	18
	.byte	9
	.word	.Linfo_string12
	.byte	1
	.byte	24
	.word	60
	.byte	0
	.byte	0
	.byte	0
	.byte	5
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110

	.word	.Linfo_string16
	.byte	1
	.byte	41

	.word	60

	.byte	14
	.word	362
	.word	.Ldebug_ranges3
	.byte	1
	.byte	42
	.byte	10
	.byte	19
	.byte	2
	.word	374
	.byte	12
	.word	.Ldebug_loc7
	.word	385
	.byte	13
	.word	.Ldebug_ranges4
	.byte	12
	.word	.Ldebug_loc8
	.word	397
	.byte	0
	.byte	20
	.word	102
	.word	.Ltmp23
	.word	.Ltmp24-.Ltmp23
	.byte	1
	.byte	29
	.byte	18
	.byte	19
	.byte	2
	.word	114
	.byte	21
	.byte	4
	.word	125
	.byte	0
	.byte	0
	.byte	15
	.word	67
	.word	.Ltmp21
	.byte	15
	.word	67
	.word	.Ltmp23
	.byte	15
	.word	250
	.word	.Ltmp26
	.byte	15
	.word	318
	.word	.Ltmp28
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Ltmp2
	.word	.Ltmp5
	.word	.Ltmp7
	.word	.Ltmp9
	.word	0
	.word	0
.Ldebug_ranges1:
	.word	.Ltmp4
	.word	.Ltmp5
	.word	.Ltmp7
	.word	.Ltmp8
	.word	0
	.word	0
.Ldebug_ranges2:
	.word	.Ltmp5
	.word	.Ltmp7
	.word	.Ltmp10
	.word	.Ltmp11
	.word	0
	.word	0
.Ldebug_ranges3:
	.word	.Ltmp20
	.word	.Ltmp25
	.word	.Ltmp26
	.word	.Ltmp27
	.word	0
	.word	0
.Ldebug_ranges4:
	.word	.Ltmp20
	.word	.Ltmp23
	.word	.Ltmp24
	.word	.Ltmp25
	.word	0
	.word	0
.Ldebug_ranges5:
	.word	.Lfunc_begin0
	.word	.Lfunc_end2
	.word	.Lfunc_begin4
	.word	.Lfunc_end4
	.word	.Lfunc_begin3
	.word	.Lfunc_end3
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"blocks.c"
.Linfo_string2:
	.asciz	"."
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
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
