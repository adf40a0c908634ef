	.text
	.file	"t.c"
	.file	0 "/src/t.c" md5 0x2f3420c0e4a45fc1737ce6f367769bf0
	.globl	add
	.p2align	2
	.type	add,@function
add:
.Lfunc_begin0:
	.loc	0 6 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	0 6 32 prologue_end
	call scale
	ld [%fp+-4], %o0
	.loc	0 6 43 is_stmt 0
	ld [%fp+-8], %i0
	.loc	0 6 25
	ret
	restore %o0, %i0, %o0
.Ltmp1:
.Lfunc_end0:
	.size	add, .Lfunc_end0-add
	.cfi_endproc

	.p2align	2
	.type	scale,@function
scale:
.Lfunc_begin1:
	.loc	0 5 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp2:
	.loc	0 5 34 prologue_end
	ld [%fp+-4], %i0
	.loc	0 5 36 is_stmt 0
	sll %i0, 1, %i0
	.loc	0 5 27
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	scale, .Lfunc_end1-scale
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin2:
	.loc	0 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp4:
	.loc	0 8 17 prologue_end
	sethi %hi(g), %i0
	ld [%i0+%lo(g)], %o0
	.loc	0 8 13 is_stmt 0
	call add
	mov	4, %o1
	.loc	0 8 11
	sethi %hi(counter), %i0
	st %o0, [%i0+%lo(counter)]
	.loc	0 9 10 is_stmt 1
	ld [%i0+%lo(counter)], %i0
	.loc	0 9 3 is_stmt 0
	ret
	restore
.Ltmp5:
.Lfunc_end2:
	.size	main, .Lfunc_end2-main
	.cfi_endproc

	.type	g,@object
	.data
	.globl	g
	.p2align	2
g:
	.word	3
	.size	g, 4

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
	.byte	46
	.byte	1
	.byte	17
	.byte	27
	.byte	18
	.byte	6
	.byte	64
	.byte	24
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
	.byte	5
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
	.byte	6
	.byte	46
	.byte	1
	.byte	17
	.byte	27
	.byte	18
	.byte	6
	.byte	64
	.byte	24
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
	.byte	0
	.byte	0
	.byte	7
	.byte	46
	.byte	0
	.byte	17
	.byte	27
	.byte	18
	.byte	6
	.byte	64
	.byte	24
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
	.byte	2
	.word	.Lfunc_end2-.Lfunc_begin0
	.word	.Laddr_table_base0
	.byte	2
	.byte	3
	.word	46

	.byte	0
	.byte	3
	.byte	2
	.byte	161
	.byte	0
	.byte	3
	.byte	4
	.byte	5
	.byte	4
	.byte	2
	.byte	5
	.word	46

	.byte	0
	.byte	4
	.byte	2
	.byte	161
	.byte	1
	.byte	4
	.byte	2
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.byte	6
	.byte	0
	.byte	6

	.word	46

	.byte	5
	.byte	2
	.byte	145
	.byte	124
	.byte	9
	.byte	0
	.byte	6
	.word	46
	.byte	5
	.byte	2
	.byte	145
	.byte	120
	.byte	10
	.byte	0
	.byte	6
	.word	46
	.byte	0
	.byte	6
	.byte	3
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.byte	7
	.byte	0
	.byte	5

	.word	46
	.byte	5
	.byte	2
	.byte	145
	.byte	124
	.byte	11
	.byte	0
	.byte	5
	.word	46
	.byte	0
	.byte	7
	.byte	4
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.byte	8
	.byte	0
	.byte	7

	.word	46

	.byte	0
.Ldebug_info_end0:
	.section	.debug_str_offsets
	.word	52
	.half	5
	.half	0
.Lstr_offsets_base0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"t.c"
.Linfo_string2:
	.asciz	"/src"
.Linfo_string3:
	.asciz	"g"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"counter"
.Linfo_string6:
	.asciz	"add"
.Linfo_string7:
	.asciz	"scale"
.Linfo_string8:
	.asciz	"main"
.Linfo_string9:
	.asciz	"a"
.Linfo_string10:
	.asciz	"b"
.Linfo_string11:
	.asciz	"v"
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
	.section	.debug_addr
	.word	.Ldebug_addr_end0-.Ldebug_addr_start0
.Ldebug_addr_start0:
	.half	5
	.byte	4
	.byte	0
.Laddr_table_base0:
	.word	g
	.word	counter
	.word	.Lfunc_begin0
	.word	.Lfunc_begin1
	.word	.Lfunc_begin2
.Ldebug_addr_end0:
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
