	.text
	.file	"temps.cc"
	.file	1 "temps.cc"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 33 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -248, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	add %fp, -16, %i0
.Ltmp0:
	.loc	1 34 41 prologue_end
	st %i0, [%fp+-152]
	st %i0, [%sp+64]
	sethi %hi(ga), %i1
	add %i1, %lo(ga), %i3
	st %i3, [%fp+-144]
	call _ZNK1V5twiceEv
	mov	%i3, %o0
	unimp 16
	ld [%fp+-152], %o0
	add %fp, -32, %i0
	.loc	1 34 53 is_stmt 0
	or %i0, 4, %i2
	sethi %hi(gb), %i0
	add %i0, %lo(gb), %i4
	ld [%i4+4], %i5
	st %i5, [%i2]
	ld [%i4+12], %i5
	st %i5, [%fp+-20]
	ld [%i4+8], %i4
	st %i4, [%fp+-24]
	ld [%i0+%lo(gb)], %i0
	st %i0, [%fp+-32]
	add %fp, -112, %o1
	.loc	1 34 49
	or %o1, 4, %i0
	ld [%i2], %i2
	st %i2, [%i0]
	ld [%fp+-20], %i0
	st %i0, [%fp+-100]
	ld [%fp+-24], %i0
	st %i0, [%fp+-104]
	ld [%fp+-32], %i0
	call _ZNK1V3dotES_
	st %i0, [%fp+-112]
	sethi 1054272, %o2
	st %o2, [%fp+-132]
	mov	%g0, %i0
	.loc	1 34 57
	call __muldf3
	mov	%i0, %o3
	.loc	1 34 38
	call __fixdfsi
	nop
	mov	%o0, %o1
	.loc	1 34 3
	sethi %hi(.L.str), %i2
	call _ZL4showPKci
	add %i2, %lo(.L.str), %o0
	add %fp, -48, %i2
	.loc	1 35 37 is_stmt 1
	st %i2, [%fp+-148]
	call _ZN1V4unitEv
	st %i2, [%sp+64]
	unimp 16
	ld [%fp+-148], %o0
	add %fp, -64, %i2
	.loc	1 35 51 is_stmt 0
	or %i2, 4, %i2
	ld [%i3+4], %i4
	st %i4, [%i2]
	ld [%i3+12], %i4
	st %i4, [%fp+-52]
	ld [%i3+8], %i3
	st %i3, [%fp+-56]
	ld [%i1+%lo(ga)], %i1
	st %i1, [%fp+-64]
	add %fp, -128, %o1
	.loc	1 35 47
	or %o1, 4, %i1
	ld [%i2], %i2
	st %i2, [%i1]
	ld [%fp+-52], %i1
	st %i1, [%fp+-116]
	ld [%fp+-56], %i1
	st %i1, [%fp+-120]
	ld [%fp+-64], %i1
	call _ZNK1V3dotES_
	st %i1, [%fp+-128]
	ld [%fp+-132], %o2
	.loc	1 35 55
	call __muldf3
	mov	%i0, %o3
	.loc	1 35 37
	call __fixdfsi
	nop
	mov	%o0, %o1
	.loc	1 35 3
	sethi %hi(.L.str.1), %i1
	call _ZL4showPKci
	add %i1, %lo(.L.str.1), %o0
	ld [%fp+-144], %o0
	add %fp, -80, %i1
	.loc	1 36 42 is_stmt 1
	st %i1, [%fp+-140]
	call _ZNK1V5twiceEv
	st %i1, [%sp+64]
	unimp 16
	ld [%fp+-144], %o0
	add %fp, -96, %i1
	.loc	1 36 58 is_stmt 0
	st %i1, [%fp+-136]
	call _ZNK1V5twiceEv
	st %i1, [%sp+64]
	unimp 16
	ld [%fp+-140], %o0
	.loc	1 36 50
	call _ZNK1V4dotrERKS_
	ld [%fp+-136], %o1
	ld [%fp+-132], %o2
	.loc	1 36 67
	call __muldf3
	mov	%i0, %o3
	.loc	1 36 39
	call __fixdfsi
	nop
	mov	%o0, %o1
	.loc	1 36 3
	sethi %hi(.L.str.2), %i1
	call _ZL4showPKci
	add %i1, %lo(.L.str.2), %o0
	.loc	1 37 3 is_stmt 1
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.p2align	2
	.type	_ZL4showPKci,@function
_ZL4showPKci:
.Lfunc_begin1:
	.loc	1 18 0
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp2:
	.loc	1 21 3 prologue_end
	ba .LBB1_1
	st %g0, [%fp+-24]
.LBB1_1:
	.loc	1 21 11 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 21 10
	ldub [%i0], %i0
	.loc	1 21 3
	cmp %i0, 0
	be	.LBB1_3
	nop
	ba .LBB1_2
	nop
.LBB1_2:
	.loc	1 21 32
	ld [%fp+-4], %i0
	add %i0, 1, %i1
	st %i1, [%fp+-4]
	.loc	1 21 18
	call putchar
	ldsb [%i0], %o0
	.loc	1 21 3
	ba .LBB1_1
	nop
.LBB1_3:
	.loc	1 22 3 is_stmt 1
	call putchar
	mov	61, %o0
.Ltmp3:
	.loc	1 23 7
	ld [%fp+-8], %i0
.Ltmp4:
	.loc	1 23 7 is_stmt 0
	cmp %i0, -1
	bg	.LBB1_5
	nop
	ba .LBB1_4
	nop
.LBB1_4:
.Ltmp5:
	.loc	1 24 5 is_stmt 1
	call putchar
	mov	45, %o0
	.loc	1 25 10
	ld [%fp+-8], %i1
	mov	%g0, %i0
	.loc	1 25 9 is_stmt 0
	sub %i0, %i1, %i0
	.loc	1 26 3 is_stmt 1
	ba .LBB1_5
	st %i0, [%fp+-8]
.Ltmp6:
.LBB1_5:
	.loc	1 27 3
	ba .LBB1_6
	nop
.LBB1_6:
	.loc	1 27 44 is_stmt 0
	ld [%fp+-8], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	.loc	1 27 46
	smul %i0, %i1, %i1
	rd %y, %i1
	srl %i1, 31, %i2
	sra %i1, 2, %i1
	add %i1, %i2, %i1
	smul %i1, 10, %i1
	sub %i0, %i1, %i0
	.loc	1 27 42
	add %i0, 48, %i2
	.loc	1 27 14
	ld [%fp+-24], %i1
	add %i1, 1, %i0
	st %i0, [%fp+-24]
	add %fp, -20, %i0
	.loc	1 27 6
	ba .LBB1_7
	stb %i2, [%i0+%i1]
.LBB1_7:
	.loc	1 28 13 is_stmt 1
	ld [%fp+-8], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	smul %i0, %i1, %i0
	rd %y, %i0
	srl %i0, 31, %i1
	sra %i0, 2, %i0
	add %i0, %i1, %i0
	.loc	1 27 6
	cmp %i0, 0
	bne	.LBB1_6
	st %i0, [%fp+-8]
	ba .LBB1_8
	nop
.LBB1_8:
	.loc	1 29 3
	ba .LBB1_9
	nop
.LBB1_9:
	.loc	1 29 10 is_stmt 0
	ld [%fp+-24], %i0
	.loc	1 29 3
	cmp %i0, 1
	bl	.LBB1_11
	nop
	ba .LBB1_10
	nop
.LBB1_10:
	.loc	1 29 32
	ld [%fp+-24], %i0
	add %i0, -1, %i1
	st %i1, [%fp+-24]
	add %fp, -20, %i0
	.loc	1 29 17
	call putchar
	ldsb [%i0+%i1], %o0
	.loc	1 29 3
	ba .LBB1_9
	nop
.LBB1_11:
	.loc	1 30 3 is_stmt 1
	call putchar
	mov	10, %o0
	.loc	1 31 1
	ret
	restore
.Ltmp7:
.Lfunc_end1:
	.size	_ZL4showPKci, .Lfunc_end1-_ZL4showPKci
	.cfi_endproc

	.section	.text._ZNK1V5twiceEv,#alloc,#execinstr
	.weak	_ZNK1V5twiceEv
	.p2align	2
	.type	_ZNK1V5twiceEv,@function
_ZNK1V5twiceEv:
.Lfunc_begin2:
	.loc	1 9 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i0, %i2
	ld [%fp+64], %i1
	mov	%i1, %i0
	st %i2, [%fp+-4]
	ld [%fp+-4], %i2
.Ltmp8:
	.loc	1 9 30 prologue_end
	ldd [%i2], %i4
	mov	%i4, %o2
	mov	%i5, %o3
	.loc	1 9 32 is_stmt 0
	mov	%o2, %o0
	call __adddf3
	mov	%o3, %o1
	.loc	1 9 29
	mov	%o0, %i4
	mov	%o1, %i5
	std %i4, [%i1]
	.loc	1 9 37
	ldd [%i2+8], %i2
	mov	%i2, %o2
	mov	%i3, %o3
	.loc	1 9 39
	mov	%o2, %o0
	call __adddf3
	mov	%o3, %o1
	.loc	1 9 29
	mov	%o0, %i2
	mov	%o1, %i3
	std %i2, [%i1+8]
	.loc	1 9 21
	jmp %i7+12
	restore
.Ltmp9:
.Lfunc_end2:
	.size	_ZNK1V5twiceEv, .Lfunc_end2-_ZNK1V5twiceEv
	.cfi_endproc

	.section	.text._ZNK1V3dotES_,#alloc,#execinstr
	.weak	_ZNK1V3dotES_
	.p2align	2
	.type	_ZNK1V3dotES_,@function
_ZNK1V3dotES_:
.Lfunc_begin3:
	.loc	1 10 0 is_stmt 1
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp10:
	.loc	1 10 34 prologue_end
	ldd [%i0], %i2
	mov	%i2, %i4
	st %i4, [%fp+-20]
	mov	%i3, %i2
	.loc	1 10 40 is_stmt 0
	st %i2, [%fp+-16]
	ldd [%i1], %i2
	mov	%i2, %i4
	st %i4, [%fp+-28]
	mov	%i3, %i2
	.loc	1 10 44
	st %i2, [%fp+-24]
	ldd [%i0+8], %i2
	mov	%i2, %o0
	mov	%i3, %o1
	.loc	1 10 50
	ldd [%i1+8], %i0
.Ltmp11:
	mov	%i0, %o2
	.loc	1 10 46
	call __muldf3
	mov	%i1, %o3
	ld [%fp+-28], %o2
	ld [%fp+-24], %o3
	mov	%o0, %i0
	ld [%fp+-20], %o0
	st %i0, [%fp+-12]
	mov	%o1, %i0
	.loc	1 10 42
	ld [%fp+-16], %o1
	call __muldf3
	st %i0, [%fp+-8]
	ld [%fp+-12], %o2
	call __adddf3
	ld [%fp+-8], %o3
	mov	%o0, %i0
	.loc	1 10 27
	ret
	restore %g0, %o1, %o1
.Ltmp12:
.Lfunc_end3:
	.size	_ZNK1V3dotES_, .Lfunc_end3-_ZNK1V3dotES_
	.cfi_endproc

	.section	.text._ZN1V4unitEv,#alloc,#execinstr
	.weak	_ZN1V4unitEv
	.p2align	2
	.type	_ZN1V4unitEv,@function
_ZN1V4unitEv:
.Lfunc_begin4:
	.loc	1 12 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	ld [%fp+64], %i1
	mov	%i1, %i0
	sethi 1047552, %i2
.Ltmp13:
	.loc	1 12 29 prologue_end
	st %i2, [%i1]
	st %g0, [%i1+4]
	st %g0, [%i1+12]
	st %g0, [%i1+8]
	.loc	1 12 21 is_stmt 0
	jmp %i7+12
	restore
.Ltmp14:
.Lfunc_end4:
	.size	_ZN1V4unitEv, .Lfunc_end4-_ZN1V4unitEv
	.cfi_endproc

	.section	.text._ZNK1V4dotrERKS_,#alloc,#execinstr
	.weak	_ZNK1V4dotrERKS_
	.p2align	2
	.type	_ZNK1V4dotrERKS_,@function
_ZNK1V4dotrERKS_:
.Lfunc_begin5:
	.loc	1 11 0 is_stmt 1
	.cfi_startproc
	save %sp, -128, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i1
.Ltmp15:
	.loc	1 11 42 prologue_end
	ldd [%i1], %i2
	mov	%i2, %i0
	st %i0, [%fp+-24]
	mov	%i3, %i0
	.loc	1 11 46 is_stmt 0
	st %i0, [%fp+-20]
	ld [%fp+-8], %i0
	.loc	1 11 48
	ldd [%i0], %i2
	mov	%i2, %i4
	st %i4, [%fp+-32]
	mov	%i3, %i2
	.loc	1 11 52
	st %i2, [%fp+-28]
	ldd [%i1+8], %i2
	mov	%i2, %o0
	mov	%i3, %o1
	.loc	1 11 58
	ldd [%i0+8], %i0
	mov	%i0, %o2
	.loc	1 11 54
	call __muldf3
	mov	%i1, %o3
	ld [%fp+-32], %o2
	ld [%fp+-28], %o3
	mov	%o0, %i0
	ld [%fp+-24], %o0
	st %i0, [%fp+-16]
	mov	%o1, %i0
	.loc	1 11 50
	ld [%fp+-20], %o1
	call __muldf3
	st %i0, [%fp+-12]
	ld [%fp+-16], %o2
	call __adddf3
	ld [%fp+-12], %o3
	mov	%o0, %i0
	.loc	1 11 35
	ret
	restore %g0, %o1, %o1
.Ltmp16:
.Lfunc_end5:
	.size	_ZNK1V4dotrERKS_, .Lfunc_end5-_ZNK1V4dotrERKS_
	.cfi_endproc

	.type	ga,@object
	.data
	.globl	ga
	.p2align	3
ga:
	.word	1073217536
	.word	0
	.word	1073741824
	.word	0
	.size	ga, 16

	.type	gb,@object
	.globl	gb
	.p2align	3
gb:
	.word	1070596096
	.word	0
	.word	3222274048
	.word	0
	.size	gb, 16

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"twice.dot"
	.size	.L.str, 10

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"unit.dot"
	.size	.L.str.1, 9

	.type	.L.str.2,@object
.L.str.2:
	.asciz	"twice.dotr"
	.size	.L.str.2, 11

	.section	.debug_loc
.Ldebug_loc0:
	.word	-1
	.word	.Lfunc_begin3
	.word	.Lfunc_begin3-.Lfunc_begin3
	.word	.Ltmp11-.Lfunc_begin3
	.half	2
	.byte	137
	.byte	0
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
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	8
	.byte	46
	.byte	0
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
	.byte	9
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
	.byte	10
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	11
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	16
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	13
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
	.byte	14
	.byte	46
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	110
	.byte	14
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	15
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
	.byte	16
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
	.byte	17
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
	.byte	18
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
	.byte	19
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
	.byte	20
	.byte	46
	.byte	0
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	71
	.byte	19
	.byte	0
	.byte	0
	.byte	21
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	22
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	23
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
	.byte	15
	.byte	5
	.byte	3
	.word	ga
	.byte	3
	.byte	5
	.word	.Linfo_string15
	.byte	16
	.byte	1
	.byte	7
	.byte	4
	.word	.Linfo_string4
	.word	177
	.byte	1
	.byte	8
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	177
	.byte	1
	.byte	8
	.byte	8
	.byte	5
	.word	.Linfo_string7
	.word	.Linfo_string8
	.byte	1
	.byte	9
	.word	55


	.byte	6
	.word	184

	.byte	0
	.byte	5
	.word	.Linfo_string9
	.word	.Linfo_string10
	.byte	1
	.byte	10
	.word	177


	.byte	6
	.word	184

	.byte	7
	.word	55
	.byte	0
	.byte	5
	.word	.Linfo_string11
	.word	.Linfo_string12
	.byte	1
	.byte	11
	.word	177


	.byte	6
	.word	184

	.byte	7
	.word	194
	.byte	0
	.byte	8
	.word	.Linfo_string13
	.word	.Linfo_string14
	.byte	1
	.byte	12
	.word	55


	.byte	0
	.byte	9
	.word	.Linfo_string5
	.byte	4
	.byte	8
	.byte	10
	.word	189
	.byte	11
	.word	55
	.byte	12
	.word	189
	.byte	2
	.word	.Linfo_string16
	.word	55

	.byte	1
	.byte	16
	.byte	5
	.byte	3
	.word	gb
	.byte	9
	.word	.Linfo_string17
	.byte	5
	.byte	4
	.byte	9
	.word	.Linfo_string18
	.byte	6
	.byte	1
	.byte	13
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string19
	.byte	1
	.byte	33
	.word	216

	.byte	14
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string20
	.word	.Linfo_string21
	.byte	1
	.byte	18
	.byte	15
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string22
	.byte	1
	.byte	18
	.word	469
	.byte	15
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string23
	.byte	1
	.byte	18
	.word	216
	.byte	16
	.byte	2
	.byte	145
	.byte	108
	.word	.Linfo_string24
	.byte	1
	.byte	19
	.word	479
	.byte	16
	.byte	2
	.byte	145
	.byte	104
	.word	.Linfo_string26
	.byte	1
	.byte	20
	.word	216
	.byte	0
	.byte	17
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	348
	.word	88
	.byte	18
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string27
	.word	498

	.byte	0
	.byte	17
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	380
	.word	109
	.byte	18
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string27
	.word	498

	.byte	19
	.word	.Ldebug_loc0
	.word	.Linfo_string28
	.byte	1
	.byte	10
	.word	55
	.byte	0
	.byte	20
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	161
	.byte	17
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	442
	.word	135
	.byte	18
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string27
	.word	498

	.byte	15
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string28
	.byte	1
	.byte	11
	.word	194
	.byte	0
	.byte	10
	.word	474
	.byte	11
	.word	223
	.byte	21
	.word	223
	.byte	22
	.word	491
	.byte	12
	.byte	0
	.byte	23
	.word	.Linfo_string25
	.byte	8
	.byte	7
	.byte	10
	.word	189
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Lfunc_begin0
	.word	.Lfunc_end1
	.word	.Lfunc_begin2
	.word	.Lfunc_end2
	.word	.Lfunc_begin3
	.word	.Lfunc_end3
	.word	.Lfunc_begin4
	.word	.Lfunc_end4
	.word	.Lfunc_begin5
	.word	.Lfunc_end5
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"temps.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"ga"
.Linfo_string4:
	.asciz	"x"
.Linfo_string5:
	.asciz	"double"
.Linfo_string6:
	.asciz	"y"
.Linfo_string7:
	.asciz	"_ZNK1V5twiceEv"
.Linfo_string8:
	.asciz	"twice"
.Linfo_string9:
	.asciz	"_ZNK1V3dotES_"
.Linfo_string10:
	.asciz	"dot"
.Linfo_string11:
	.asciz	"_ZNK1V4dotrERKS_"
.Linfo_string12:
	.asciz	"dotr"
.Linfo_string13:
	.asciz	"_ZN1V4unitEv"
.Linfo_string14:
	.asciz	"unit"
.Linfo_string15:
	.asciz	"V"
.Linfo_string16:
	.asciz	"gb"
.Linfo_string17:
	.asciz	"int"
.Linfo_string18:
	.asciz	"char"
.Linfo_string19:
	.asciz	"main"
.Linfo_string20:
	.asciz	"_ZL4showPKci"
.Linfo_string21:
	.asciz	"show"
.Linfo_string22:
	.asciz	"label"
.Linfo_string23:
	.asciz	"v"
.Linfo_string24:
	.asciz	"digits"
.Linfo_string25:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string26:
	.asciz	"n"
.Linfo_string27:
	.asciz	"this"
.Linfo_string28:
	.asciz	"o"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
