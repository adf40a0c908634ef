	.text
	.file	"slotstore.c"
	.file	1 "slotstore.c"
	.globl	ck
	.p2align	2
	.type	ck,@function
ck:
.Lfunc_begin0:
	.loc	1 12 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 12 43 prologue_end
	!APP
	!NO_APP
	.loc	1 12 78 is_stmt 0
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	ck, .Lfunc_end0-ck
	.cfi_endproc

	.globl	set
	.p2align	2
	.type	set,@function
set:
.Lfunc_begin1:
	.loc	1 15 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 17 3 prologue_end
	call ck
	st %i1, [%i0]
.Ltmp3:
	.loc	1 18 10
	lduh [%i0+4], %i1
.Ltmp4:
	add %i1, 1, %i1
	sth %i1, [%i0+4]
	.loc	1 19 1
	ret
	restore
.Ltmp5:
.Lfunc_end1:
	.size	set, .Lfunc_end1-set
	.cfi_endproc

	.globl	set_alternate
	.p2align	2
	.type	set_alternate,@function
set_alternate:
.Lfunc_begin2:
	.loc	1 25 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp6:
	.loc	1 26 3 prologue_end
	!APP
.Ltmp7:
	ba .Ltmp7+8
	!NO_APP
.Ltmp8:
	.loc	1 27 3
	!APP
	sta %i1, [%i0] 11
	!NO_APP
	mov	122, %i1
	.loc	1 28 10
	stb %i1, [%i0+6]
	.loc	1 29 1
	ret
	restore
.Ltmp9:
.Lfunc_end2:
	.size	set_alternate, .Lfunc_end2-set_alternate
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin3:
	.loc	1 32 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp10:
	.loc	1 33 3 prologue_end
	sethi %hi(ctr), %i1
	add %i1, %lo(ctr), %i0
	mov	-1, %o1
	call set
	mov	%i0, %o0
.Ltmp11:
	.loc	1 0 3 is_stmt 0
	mov	9, %o1
	.loc	1 34 3 is_stmt 1
	call set_alternate
	mov	%i0, %o0
.Ltmp12:
	.loc	1 35 14
	ld [%i1+%lo(ctr)], %i2
	mov	1, %i1
	.loc	1 35 20 is_stmt 0
	cmp %i2, 9
	mov	%g0, %i3
	bne	.LBB3_2
	mov	%i1, %i2
	.loc	1 0 20
	mov	%i3, %i2
.LBB3_2:
	.loc	1 35 25
	lduh [%i0+4], %i0
	cmp %i0, 3
	bne	.LBB3_4
	nop
	.loc	1 0 25
	mov	%i3, %i1
.LBB3_4:
	.loc	1 35 25
	or %i2, %i1, %i0
	.loc	1 35 3
	ret
	restore
.Ltmp13:
.Lfunc_end3:
	.size	main, .Lfunc_end3-main
	.cfi_endproc

	.type	ctr,@object
	.data
	.globl	ctr
	.p2align	2
ctr:
	.word	5
	.half	2
	.byte	97
	.skip	1
	.size	ctr, 8

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin2-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	1
	.byte	105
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
	.byte	0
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
	.byte	63
	.byte	25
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
	.ascii	"\211\202\001"
	.byte	0
	.byte	49
	.byte	19
	.byte	17
	.byte	1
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
	.byte	12
	.byte	15
	.byte	0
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
	.byte	10
	.byte	5
	.byte	3
	.word	ctr
	.byte	3
	.word	.Linfo_string10
	.byte	8
	.byte	1
	.byte	4
	.byte	4
	.word	.Linfo_string4
	.word	100
	.byte	1
	.byte	5
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	107
	.byte	1
	.byte	6
	.byte	4
	.byte	4
	.word	.Linfo_string8
	.word	114
	.byte	1
	.byte	7
	.byte	6
	.byte	0
	.byte	5
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	5
	.word	.Linfo_string7
	.byte	5
	.byte	2
	.byte	5
	.word	.Linfo_string9
	.byte	6
	.byte	1
	.byte	6
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string11
	.byte	1
	.byte	12


	.byte	7
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string12
	.byte	1
	.byte	14


	.byte	8
	.byte	1
	.byte	104
	.word	.Linfo_string15
	.byte	1
	.byte	14
	.word	279
	.byte	9
	.word	.Ldebug_loc0
	.word	.Linfo_string16
	.byte	1
	.byte	14
	.word	100
	.byte	10
	.word	121
	.word	.Ltmp3
	.byte	0
	.byte	7
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string13
	.byte	1
	.byte	24


	.byte	8
	.byte	1
	.byte	104
	.word	.Linfo_string15
	.byte	1
	.byte	24
	.word	279
	.byte	9
	.word	.Ldebug_loc1
	.word	.Linfo_string16
	.byte	1
	.byte	24
	.word	100
	.byte	0
	.byte	11
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.word	.Linfo_string14
	.byte	1
	.byte	31

	.word	100

	.byte	10
	.word	138
	.word	.Ltmp11
	.byte	10
	.word	193
	.word	.Ltmp12
	.byte	0
	.byte	12
	.word	55
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"slotstore.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"ctr"
.Linfo_string4:
	.asciz	"count"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"hits"
.Linfo_string7:
	.asciz	"short"
.Linfo_string8:
	.asciz	"tag"
.Linfo_string9:
	.asciz	"char"
.Linfo_string10:
	.asciz	"counter"
.Linfo_string11:
	.asciz	"ck"
.Linfo_string12:
	.asciz	"set"
.Linfo_string13:
	.asciz	"set_alternate"
.Linfo_string14:
	.asciz	"main"
.Linfo_string15:
	.asciz	"c"
.Linfo_string16:
	.asciz	"to"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
