	.text
	.file	"cwide.c"
	.file	1 "./cwide.c"
	.globl	sink
	.p2align	2
	.type	sink,@function
sink:
.Lfunc_begin0:
	.loc	1 5 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 5 57 prologue_end
	sethi %hi(seen), %i2
.Ltmp1:
	std %i0, [%i2+%lo(seen)]
	.loc	1 5 62 is_stmt 0
	ret
	restore
.Ltmp2:
.Lfunc_end0:
	.size	sink, .Lfunc_end0-sink
	.cfi_endproc

	.globl	sink2
	.p2align	2
	.type	sink2,@function
sink2:
.Lfunc_begin1:
	.loc	1 6 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp3:
	.loc	1 6 70 prologue_end
	smul %i2, %i0, %i0
.Ltmp4:
	umul %i2, %i1, %i5
	rd %y, %i3
	.loc	1 6 72 is_stmt 0
	sra %i2, 31, %i2
.Ltmp5:
	.loc	1 6 70
	add %i3, %i0, %i0
	smul %i2, %i1, %i1
.Ltmp6:
	add %i0, %i1, %i4
	.loc	1 6 66
	sethi %hi(seen2), %i0
	std %i4, [%i0+%lo(seen2)]
	.loc	1 6 75
	ret
	restore
.Ltmp7:
.Lfunc_end1:
	.size	sink2, .Lfunc_end1-sink2
	.cfi_endproc

	.globl	cwide
	.p2align	2
	.type	cwide,@function
cwide:
.Lfunc_begin2:
	.loc	1 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp8:
	.loc	1 8 3 prologue_end
	mov	%i0, %o0
	call sink
	mov	%i1, %o1
.Ltmp9:
	.loc	1 9 3
	mov	%i0, %o0
	mov	%i1, %o1
	call sink2
	mov	%i2, %o2
.Ltmp10:
	.loc	1 10 3
	ret
	restore
.Ltmp11:
.Lfunc_end2:
	.size	cwide, .Lfunc_end2-cwide
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin3:
	.loc	1 12 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	sethi 280716, %i0
	or %i0, 836, %i0
	sethi 1399197, %i1
	or %i1, 904, %i1
	mov	3, %i2
.Ltmp12:
	.loc	1 12 31 prologue_end
	mov	%i0, %o0
	mov	%i1, %o1
	call wide
	mov	%i2, %o2
.Ltmp13:
	mov	%o1, %i3
	.loc	1 12 63 is_stmt 0
	mov	%i0, %o0
	mov	%i1, %o1
	call cwide
	mov	%i2, %o2
.Ltmp14:
	.loc	1 12 18
	ret
	restore %i3, %i1, %o0
.Ltmp15:
.Lfunc_end3:
	.size	main, .Lfunc_end3-main
	.cfi_endproc

	.type	seen,@object
	.section	.bss,#alloc,#write
	.globl	seen
	.p2align	3
seen:
	.word	0
	.word	0
	.size	seen, 8

	.type	seen2,@object
	.globl	seen2
	.p2align	3
seen2:
	.word	0
	.word	0
	.size	seen2, 8

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Ltmp0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp6-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Lfunc_begin2-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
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
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	6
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
	.byte	73
	.byte	19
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
	.ascii	"\211\202\001"
	.byte	0
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	0
	.byte	0
	.byte	10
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
	.byte	60
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	11
	.byte	5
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
	.byte	4
	.byte	5
	.byte	3
	.word	seen
	.byte	3
	.word	60
	.byte	4
	.word	.Linfo_string4
	.byte	5
	.byte	8
	.byte	2
	.word	.Linfo_string5
	.word	55

	.byte	1
	.byte	4
	.byte	5
	.byte	3
	.word	seen2
	.byte	4
	.word	.Linfo_string6
	.byte	5
	.byte	4
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string8
	.byte	1
	.byte	5


	.byte	6
	.word	.Ldebug_loc0
	.word	.Linfo_string12
	.byte	1
	.byte	5
	.word	60
	.byte	0
	.byte	5
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string9
	.byte	1
	.byte	6


	.byte	6
	.word	.Ldebug_loc2
	.word	.Linfo_string12
	.byte	1
	.byte	6
	.word	60
	.byte	6
	.word	.Ldebug_loc1
	.word	.Linfo_string13
	.byte	1
	.byte	6
	.word	84
	.byte	0
	.byte	7
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string10
	.byte	1
	.byte	7

	.word	60

	.byte	6
	.word	.Ldebug_loc3
	.word	.Linfo_string14
	.byte	1
	.byte	7
	.word	60
	.byte	8
	.byte	1
	.byte	106
	.word	.Linfo_string13
	.byte	1
	.byte	7
	.word	84
	.byte	9
	.word	91
	.word	.Ltmp9
	.byte	9
	.word	124
	.word	.Ltmp10
	.byte	0
	.byte	7
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.word	.Linfo_string11
	.byte	1
	.byte	12

	.word	84

	.byte	9
	.word	280
	.word	.Ltmp13
	.byte	9
	.word	172
	.word	.Ltmp14
	.byte	0
	.byte	10
	.word	.Linfo_string7
	.byte	1
	.byte	3

	.word	60


	.byte	11
	.word	60
	.byte	11
	.word	84
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"cwide.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"seen"
.Linfo_string4:
	.asciz	"long long"
.Linfo_string5:
	.asciz	"seen2"
.Linfo_string6:
	.asciz	"int"
.Linfo_string7:
	.asciz	"wide"
.Linfo_string8:
	.asciz	"sink"
.Linfo_string9:
	.asciz	"sink2"
.Linfo_string10:
	.asciz	"cwide"
.Linfo_string11:
	.asciz	"main"
.Linfo_string12:
	.asciz	"v"
.Linfo_string13:
	.asciz	"k"
.Linfo_string14:
	.asciz	"x"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
