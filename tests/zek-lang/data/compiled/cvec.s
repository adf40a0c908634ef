	.text
	.file	"cvec.c"
	.file	1 "./cvec.c"
	.globl	sum2
	.p2align	2
	.type	sum2,@function
sum2:
.Lfunc_begin0:
	.loc	1 13 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i2
	mov	%i0, %i3
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-8]
.Ltmp0:
	.loc	1 13 53 prologue_end
	ldd [%fp+-8], %i2
	mov	%i2, %i0
	.loc	1 13 60 is_stmt 0
	mov	%i3, %i1
	.loc	1 13 46
	ret
	restore %i0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	sum2, .Lfunc_end0-sum2
	.cfi_endproc

	.globl	sum4
	.p2align	2
	.type	sum4,@function
sum4:
.Lfunc_begin1:
	.loc	1 14 0 is_stmt 1
	.cfi_startproc
	save %sp, -128, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	andn %sp, 15, %sp
	st %i3, [%sp+108]
	st %i2, [%sp+104]
	mov	%i1, %i4
	ld [%sp+104], %i1
	mov	%i0, %i5
	ld [%sp+108], %i0
	mov	%i5, %i2
	mov	%i4, %i3
	mov	%i1, %i4
	mov	%i0, %i5
	add %sp, 112, %i0
	or %i0, 8, %i0
	std %i4, [%i0]
	std %i2, [%sp+112]
.Ltmp2:
	.loc	1 14 53 prologue_end
	ldd [%i0], %i2
	ldd [%sp+112], %i4
	mov	%i4, %i0
	.loc	1 14 60 is_stmt 0
	mov	%i5, %i1
	.loc	1 14 58
	add %i0, %i1, %i0
	.loc	1 14 67
	mov	%i2, %i1
	.loc	1 14 65
	add %i0, %i1, %i0
	.loc	1 14 74
	mov	%i3, %i1
	.loc	1 14 46
	ret
	restore %i0, %i1, %o0
.Ltmp3:
.Lfunc_end1:
	.size	sum4, .Lfunc_end1-sum4
	.cfi_endproc

	.globl	dbl2
	.p2align	2
	.type	dbl2,@function
dbl2:
.Lfunc_begin2:
	.loc	1 15 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i2
	mov	%i0, %i3
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-8]
.Ltmp4:
	.loc	1 15 54 prologue_end
	ldd [%fp+-8], %i0
	.loc	1 15 56 is_stmt 0
	mov	%i0, %i2
	add %i2, %i2, %i4
	mov	%i4, %i2
	mov	%i1, %i0
	add %i0, %i0, %i0
	mov	%i0, %i3
	.loc	1 15 47
	mov	%i2, %i0
	ret
	restore %g0, %i3, %o1
.Ltmp5:
.Lfunc_end2:
	.size	dbl2, .Lfunc_end2-dbl2
	.cfi_endproc

	.globl	twice
	.p2align	2
	.type	twice,@function
twice:
.Lfunc_begin3:
	.loc	1 16 0 is_stmt 1
	.cfi_startproc
	save %sp, -128, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	andn %sp, 15, %sp
	st %i3, [%sp+108]
	st %i2, [%sp+104]
	mov	%i1, %i4
	ld [%sp+104], %i1
	mov	%i0, %i5
	ld [%sp+108], %i0
	mov	%i5, %i2
	mov	%i4, %i3
	mov	%i1, %i4
	mov	%i0, %i5
	add %sp, 112, %i0
	or %i0, 8, %i0
	std %i4, [%i0]
	std %i2, [%sp+112]
.Ltmp6:
	.loc	1 16 55 prologue_end
	ldd [%i0], %i2
	ldd [%sp+112], %i0
	.loc	1 16 57 is_stmt 0
	mov	%i2, %i4
	sll %i4, 1, %g2
	mov	%g2, %i4
	mov	%i3, %i2
	sll %i2, 1, %i2
	mov	%i2, %i5
	mov	%i0, %i2
	sll %i2, 1, %g2
	mov	%g2, %i2
	mov	%i1, %i0
	sll %i0, 1, %i0
	mov	%i0, %i3
	.loc	1 16 48
	mov	%i2, %i0
	mov	%i3, %i1
	mov	%i4, %i2
	ret
	restore %g0, %i5, %o3
.Ltmp7:
.Lfunc_end3:
	.size	twice, .Lfunc_end3-twice
	.cfi_endproc

	.globl	dblf2
	.p2align	2
	.type	dblf2,@function
dblf2:
.Lfunc_begin4:
	.loc	1 17 0 is_stmt 1
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i2
	mov	%i0, %i1
	st %i2, [%fp+-12]
	st %i1, [%fp+-16]
	ld [%fp+-12], %f0
	ld [%fp+-16], %f0
	add %fp, -8, %i0
	or %i0, 4, %i0
	st %i2, [%i0]
	st %i1, [%fp+-8]
.Ltmp8:
	.loc	1 17 55 prologue_end
	ld [%i0], %f1
	ld [%fp+-8], %f0
	.loc	1 17 57 is_stmt 0
	fadds %f0, %f0, %f0
	fadds %f1, %f1, %f1
	.loc	1 17 48
	ret
	restore
.Ltmp9:
.Lfunc_end4:
	.size	dblf2, .Lfunc_end4-dblf2
	.cfi_endproc

	.globl	first
	.p2align	2
	.type	first,@function
first:
.Lfunc_begin5:
	.loc	1 18 0 is_stmt 1
	.cfi_startproc
	save %sp, -128, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	andn %sp, 15, %sp
	mov	%i3, %i5
	mov	%i2, %i4
	mov	%i1, %i2
	st %i5, [%sp+108]
	st %i4, [%sp+104]
	st %i2, [%sp+100]
	st %i0, [%sp+96]
	ld [%sp+108], %f0
	ld [%sp+104], %f0
	ld [%sp+100], %f0
	ld [%sp+96], %f0
	add %sp, 112, %i1
	or %i1, 12, %i3
	st %i5, [%i3]
	or %i1, 8, %i3
	st %i4, [%i3]
	or %i1, 4, %i1
	st %i2, [%i1]
	st %i0, [%sp+112]
.Ltmp10:
	.loc	1 18 56 prologue_end
	ld [%sp+112], %f0
	.loc	1 18 49 is_stmt 0
	ret
	restore
.Ltmp11:
.Lfunc_end5:
	.size	first, .Lfunc_end5-first
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin6:
	.loc	1 20 0 is_stmt 1
	.cfi_startproc
	save %sp, -144, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	andn %sp, 15, %sp
	st %g0, [%sp+140]
.Ltmp12:
	.loc	1 21 17 prologue_end
	sethi %hi(gi2), %i0
	ldd [%i0+%lo(gi2)], %i0
	.loc	1 21 12 is_stmt 0
	mov	%i0, %o0
	call dbl2
	mov	%i1, %o1
	mov	%o0, %i0
	mov	%o1, %i1
	.loc	1 21 8
	std %i0, [%sp+128]
	.loc	1 22 18 is_stmt 1
	sethi %hi(gi4), %i2
	add %i2, %lo(gi4), %i0
	ldd [%i0+8], %i0
	ldd [%i2+%lo(gi4)], %i2
	.loc	1 22 12 is_stmt 0
	mov	%i2, %o0
	mov	%i3, %o1
	mov	%i0, %o2
	call twice
	mov	%i1, %o3
	mov	%o0, %i2
	mov	%o1, %i3
	mov	%o2, %i4
	mov	%o3, %i5
	add %sp, 112, %i0
	.loc	1 22 8
	or %i0, 8, %i0
	std %i4, [%i0]
	std %i2, [%sp+112]
	.loc	1 23 18 is_stmt 1
	sethi %hi(gf2), %i1
	add %i1, %lo(gf2), %i2
	.loc	1 23 12 is_stmt 0
	ld [%i2+4], %o1
	call dblf2
	ld [%i1+%lo(gf2)], %o0
	add %sp, 104, %i1
	.loc	1 23 8
	or %i1, 4, %i1
	st %f1, [%i1]
	st %f0, [%sp+104]
	.loc	1 24 15 is_stmt 1
	ldd [%sp+128], %i2
	.loc	1 24 10 is_stmt 0
	mov	%i2, %o0
	call sum2
	mov	%i3, %o1
	.loc	1 24 25
	st %o0, [%sp+92]
	ldd [%i0], %i2
	ldd [%sp+112], %i4
	.loc	1 24 20
	mov	%i4, %o0
	mov	%i5, %o1
	mov	%i2, %o2
	call sum4
	mov	%i3, %o3
	mov	%o0, %i0
	.loc	1 24 18
	ld [%sp+92], %o0
	add %o0, %i0, %i0
	.loc	1 24 35
	ld [%i1], %f0
	.loc	1 24 30
	fstoi %f0, %f0
	st %f0, [%sp+100]
	ld [%sp+100], %i1
	.loc	1 24 28
	add %i0, %i1, %i0
	.loc	1 24 53
	sethi %hi(gf), %i1
	add %i1, %lo(gf), %i2
	.loc	1 24 47
	ld [%i2+12], %o3
	ld [%i2+8], %o2
	ld [%i2+4], %o1
	call first
	ld [%i1+%lo(gf)], %o0
	.loc	1 24 42
	fstoi %f0, %f0
	st %f0, [%sp+96]
	ld [%sp+96], %i1
	.loc	1 24 3
	ret
	restore %i0, %i1, %o0
.Ltmp13:
.Lfunc_end6:
	.size	main, .Lfunc_end6-main
	.cfi_endproc

	.type	gi2,@object
	.data
	.globl	gi2
	.p2align	3
gi2:
	.word	3
	.word	4
	.size	gi2, 8

	.type	gi4,@object
	.globl	gi4
	.p2align	4
gi4:
	.word	1
	.word	2
	.word	3
	.word	4
	.size	gi4, 16

	.type	gf2,@object
	.globl	gf2
	.p2align	3
gf2:
	.word	0x3fc00000
	.word	0x40200000
	.size	gf2, 8

	.type	gf,@object
	.globl	gf
	.p2align	4
gf:
	.word	0x3f000000
	.word	0x3fc00000
	.word	0x40200000
	.word	0x40600000
	.size	gf, 16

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
	.byte	22
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	4
	.byte	1
	.byte	1
	.ascii	"\207B"
	.byte	25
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
	.byte	62
	.byte	11
	.byte	11
	.byte	11
	.byte	0
	.byte	0
	.byte	7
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
	.byte	8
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
	.byte	9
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
	.byte	10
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
	.word	.Lfunc_end6-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	8
	.byte	5
	.byte	3
	.word	gi2
	.byte	3
	.word	66
	.word	.Linfo_string6
	.byte	1
	.byte	3
	.byte	4

	.word	78
	.byte	5
	.word	85
	.byte	2
	.byte	0
	.byte	6
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	7
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string7
	.word	109

	.byte	1
	.byte	9
	.byte	5
	.byte	3
	.word	gi4
	.byte	3
	.word	120
	.word	.Linfo_string8
	.byte	1
	.byte	4
	.byte	4

	.word	78
	.byte	5
	.word	85
	.byte	4
	.byte	0
	.byte	2
	.word	.Linfo_string9
	.word	149

	.byte	1
	.byte	10
	.byte	5
	.byte	3
	.word	gf2
	.byte	3
	.word	160
	.word	.Linfo_string11
	.byte	1
	.byte	5
	.byte	4

	.word	172
	.byte	5
	.word	85
	.byte	2
	.byte	0
	.byte	6
	.word	.Linfo_string10
	.byte	4
	.byte	4
	.byte	2
	.word	.Linfo_string12
	.word	196

	.byte	1
	.byte	11
	.byte	5
	.byte	3
	.word	gf
	.byte	3
	.word	207
	.word	.Linfo_string13
	.byte	1
	.byte	6
	.byte	4

	.word	172
	.byte	5
	.word	85
	.byte	4
	.byte	0
	.byte	8
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string14
	.byte	1
	.byte	13

	.word	78

	.byte	9
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string21
	.byte	1
	.byte	13
	.word	55
	.byte	0
	.byte	8
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string15
	.byte	1
	.byte	14

	.word	78

	.byte	9
	.byte	3
	.byte	126
	.asciz	"\360"
	.word	.Linfo_string21
	.byte	1
	.byte	14
	.word	109
	.byte	0
	.byte	8
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string16
	.byte	1
	.byte	15

	.word	55

	.byte	9
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string21
	.byte	1
	.byte	15
	.word	55
	.byte	0
	.byte	8
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string17
	.byte	1
	.byte	16

	.word	109

	.byte	9
	.byte	3
	.byte	126
	.asciz	"\360"
	.word	.Linfo_string21
	.byte	1
	.byte	16
	.word	109
	.byte	0
	.byte	8
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string18
	.byte	1
	.byte	17

	.word	149

	.byte	9
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string21
	.byte	1
	.byte	17
	.word	149
	.byte	0
	.byte	8
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	.Linfo_string19
	.byte	1
	.byte	18

	.word	172

	.byte	9
	.byte	3
	.byte	126
	.asciz	"\360"
	.word	.Linfo_string21
	.byte	1
	.byte	18
	.word	196
	.byte	0
	.byte	8
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	.Linfo_string20
	.byte	1
	.byte	20

	.word	78

	.byte	10
	.byte	3
	.byte	126
	.ascii	"\200\001"
	.word	.Linfo_string22
	.byte	1
	.byte	21
	.word	55
	.byte	10
	.byte	3
	.byte	126
	.asciz	"\360"
	.word	.Linfo_string23
	.byte	1
	.byte	22
	.word	109
	.byte	10
	.byte	3
	.byte	126
	.asciz	"\350"
	.word	.Linfo_string24
	.byte	1
	.byte	23
	.word	149
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"cvec.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"gi2"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"v2si"
.Linfo_string7:
	.asciz	"gi4"
.Linfo_string8:
	.asciz	"v4si"
.Linfo_string9:
	.asciz	"gf2"
.Linfo_string10:
	.asciz	"float"
.Linfo_string11:
	.asciz	"v2sf"
.Linfo_string12:
	.asciz	"gf"
.Linfo_string13:
	.asciz	"v4sf"
.Linfo_string14:
	.asciz	"sum2"
.Linfo_string15:
	.asciz	"sum4"
.Linfo_string16:
	.asciz	"dbl2"
.Linfo_string17:
	.asciz	"twice"
.Linfo_string18:
	.asciz	"dblf2"
.Linfo_string19:
	.asciz	"first"
.Linfo_string20:
	.asciz	"main"
.Linfo_string21:
	.asciz	"v"
.Linfo_string22:
	.asciz	"d"
.Linfo_string23:
	.asciz	"t"
.Linfo_string24:
	.asciz	"f"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
