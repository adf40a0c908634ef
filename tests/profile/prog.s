	.text
	.file	"prog.c"
	.globl	g
	.p2align	2
	.type	g,@function
g:
.Lfunc_begin0:
	.file	1 "./prog.c"
	.loc	1 5 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 5 23 prologue_end
	ld [%fp+-4], %i0
	.loc	1 5 25 is_stmt 0
	smul %i0, 3, %i0
	.loc	1 5 16
	ret
	restore %i0, 1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	g, .Lfunc_end0-g
	.cfi_endproc

	.globl	f
	.p2align	2
	.type	f,@function
f:
.Lfunc_begin1:
	.loc	1 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp2:
	.loc	1 8 7 prologue_end
	st %g0, [%fp+-8]
.Ltmp3:
	.loc	1 9 8
	ba .LBB1_1
	st %g0, [%fp+-12]
.LBB1_1:
.Ltmp4:
	.loc	1 9 19 is_stmt 0
	ld [%fp+-12], %i0
	.loc	1 9 23
	ld [%fp+-4], %i1
.Ltmp5:
	.loc	1 9 3
	cmp %i0, %i1
	bge	.LBB1_4
	nop
	ba .LBB1_2
	nop
.LBB1_2:
.Ltmp6:
	.loc	1 9 36
	call g
	ld [%fp+-12], %o0
	.loc	1 9 33
	ld [%fp+-8], %i0
	add %i0, %o0, %i0
	.loc	1 9 31
	ba .LBB1_3
	st %i0, [%fp+-8]
.LBB1_3:
	.loc	1 9 27
	ld [%fp+-12], %i0
	add %i0, 1, %i0
	.loc	1 9 3
	ba .LBB1_1
	st %i0, [%fp+-12]
.Ltmp7:
.LBB1_4:
	.loc	1 10 10 is_stmt 1
	ld [%fp+-8], %i0
	.loc	1 10 3 is_stmt 0
	ret
	restore
.Ltmp8:
.Lfunc_end1:
	.size	f, .Lfunc_end1-f
	.cfi_endproc

	.globl	fact
	.p2align	2
	.type	fact,@function
fact:
.Lfunc_begin2:
	.loc	1 13 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp9:
	.loc	1 13 26 prologue_end
	ld [%fp+-4], %i0
	cmp %i0, 1
	bg	.LBB2_2
	nop
	ba .LBB2_1
	nop
.LBB2_1:
	.loc	1 0 26 is_stmt 0
	mov	1, %i0
	.loc	1 13 26
	ba .LBB2_3
	st %i0, [%fp+-8]
.LBB2_2:
	.loc	1 13 39
	ld [%fp+-4], %i0
	.loc	1 13 43
	call fact
	add %i0, -1, %o0
	.loc	1 13 41
	smul %i0, %o0, %i0
	.loc	1 13 26
	ba .LBB2_3
	st %i0, [%fp+-8]
.LBB2_3:
	ld [%fp+-8], %i0
	.loc	1 13 19
	ret
	restore
.Ltmp10:
.Lfunc_end2:
	.size	fact, .Lfunc_end2-fact
	.cfi_endproc

	.globl	ping
	.p2align	2
	.type	ping,@function
ping:
.Lfunc_begin3:
	.loc	1 16 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp11:
	.loc	1 16 26 prologue_end
	ld [%fp+-4], %i0
	cmp %i0, 0
	bg	.LBB3_2
	nop
	ba .LBB3_1
	nop
.LBB3_1:
	.loc	1 0 26 is_stmt 0
	mov	%g0, %i0
	.loc	1 16 26
	ba .LBB3_3
	st %i0, [%fp+-8]
.LBB3_2:
	.loc	1 16 44
	ld [%fp+-4], %i0
	.loc	1 16 39
	call pong
	add %i0, -1, %o0
	.loc	1 16 51
	add %o0, 1, %i0
	.loc	1 16 26
	ba .LBB3_3
	st %i0, [%fp+-8]
.LBB3_3:
	ld [%fp+-8], %i0
	.loc	1 16 19
	ret
	restore
.Ltmp12:
.Lfunc_end3:
	.size	ping, .Lfunc_end3-ping
	.cfi_endproc

	.globl	pong
	.p2align	2
	.type	pong,@function
pong:
.Lfunc_begin4:
	.loc	1 17 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp13:
	.loc	1 17 26 prologue_end
	ld [%fp+-4], %i0
	cmp %i0, 0
	bg	.LBB4_2
	nop
	ba .LBB4_1
	nop
.LBB4_1:
	.loc	1 0 26 is_stmt 0
	mov	%g0, %i0
	.loc	1 17 26
	ba .LBB4_3
	st %i0, [%fp+-8]
.LBB4_2:
	.loc	1 17 44
	ld [%fp+-4], %i0
	.loc	1 17 39
	call ping
	add %i0, -1, %o0
	.loc	1 17 51
	add %o0, 2, %i0
	.loc	1 17 26
	ba .LBB4_3
	st %i0, [%fp+-8]
.LBB4_3:
	ld [%fp+-8], %i0
	.loc	1 17 19
	ret
	restore
.Ltmp14:
.Lfunc_end4:
	.size	pong, .Lfunc_end4-pong
	.cfi_endproc

	.globl	unused
	.p2align	2
	.type	unused,@function
unused:
.Lfunc_begin5:
	.loc	1 19 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp15:
	.loc	1 19 28 prologue_end
	ld [%fp+-4], %i0
	.loc	1 19 21 is_stmt 0
	ret
	restore %i0, -1, %o0
.Ltmp16:
.Lfunc_end5:
	.size	unused, .Lfunc_end5-unused
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin6:
	.loc	1 21 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp17:
	.loc	1 21 31 prologue_end
	call f
	mov	3, %o0
	.loc	1 21 25 is_stmt 0
	call twice
	nop
	.loc	1 21 39
	st %o0, [%fp+-8]
	call g
	mov	2, %o0
	mov	%o0, %i0
	.loc	1 21 37
	ld [%fp+-8], %o0
	add %o0, %i0, %i0
	.loc	1 21 46
	call fact
	mov	4, %o0
	.loc	1 21 44
	add %i0, %o0, %i0
	.loc	1 21 56
	call ping
	mov	5, %o0
	.loc	1 21 18
	ret
	restore %i0, %o0, %o0
.Ltmp18:
.Lfunc_end6:
	.size	main, .Lfunc_end6-main
	.cfi_endproc

	.p2align	2
	.type	twice,@function
twice:
.Lfunc_begin7:
	.loc	1 3 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp19:
	.loc	1 3 38 prologue_end
	ld [%fp+-4], %i0
	.loc	1 3 36 is_stmt 0
	sll %i0, 1, %i0
	.loc	1 3 27
	ret
	restore
.Ltmp20:
.Lfunc_end7:
	.size	twice, .Lfunc_end7-twice
	.cfi_endproc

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
	.byte	3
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
	.byte	4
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
	.byte	5
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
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
	.word	.Lfunc_end7-.Lfunc_begin0
	.byte	2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string3
	.byte	1
	.byte	5

	.word	349

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string12
	.byte	1
	.byte	5
	.word	349
	.byte	0
	.byte	2
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string5
	.byte	1
	.byte	7

	.word	349

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string12
	.byte	1
	.byte	7
	.word	349
	.byte	4
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string13
	.byte	1
	.byte	8
	.word	349
	.byte	5
	.word	.Ltmp3
	.word	.Ltmp7-.Ltmp3
	.byte	4
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string14
	.byte	1
	.byte	9
	.word	349
	.byte	0
	.byte	0
	.byte	2
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	1
	.byte	13

	.word	349

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string15
	.byte	1
	.byte	13
	.word	349
	.byte	0
	.byte	2
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.byte	1
	.byte	16

	.word	349

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string15
	.byte	1
	.byte	16
	.word	349
	.byte	0
	.byte	2
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	17

	.word	349

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string15
	.byte	1
	.byte	17
	.word	349
	.byte	0
	.byte	2
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	19

	.word	349

	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string12
	.byte	1
	.byte	19
	.word	349
	.byte	0
	.byte	6
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	21

	.word	349

	.byte	7
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	.Linfo_string11
	.byte	1
	.byte	3

	.word	349
	.byte	3
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string12
	.byte	1
	.byte	3
	.word	349
	.byte	0
	.byte	8
	.word	.Linfo_string4
	.byte	5
	.byte	4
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
	.asciz	"g"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"f"
.Linfo_string6:
	.asciz	"fact"
.Linfo_string7:
	.asciz	"ping"
.Linfo_string8:
	.asciz	"pong"
.Linfo_string9:
	.asciz	"unused"
.Linfo_string10:
	.asciz	"main"
.Linfo_string11:
	.asciz	"twice"
.Linfo_string12:
	.asciz	"x"
.Linfo_string13:
	.asciz	"s"
.Linfo_string14:
	.asciz	"i"
.Linfo_string15:
	.asciz	"n"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
