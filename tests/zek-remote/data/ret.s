	.text
	.file	"ret.c"
	.file	1 "ret.c"
	.globl	show
	.p2align	2
	.type	show,@function
show:
.Lfunc_begin0:
	.loc	1 13 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 16 3 prologue_end
	ba .LBB0_1
	st %g0, [%fp+-24]
.LBB0_1:
	.loc	1 16 11 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 16 10
	ldub [%i0], %i0
	.loc	1 16 3
	cmp %i0, 0
	be	.LBB0_3
	nop
	ba .LBB0_2
	nop
.LBB0_2:
	.loc	1 17 19 is_stmt 1
	ld [%fp+-4], %i0
	add %i0, 1, %i1
	st %i1, [%fp+-4]
	.loc	1 17 5 is_stmt 0
	call putchar
	ldsb [%i0], %o0
	.loc	1 16 3 is_stmt 1
	ba .LBB0_1
	nop
.LBB0_3:
	.loc	1 18 3
	call putchar
	mov	61, %o0
.Ltmp1:
	.loc	1 19 7
	ld [%fp+-8], %i0
.Ltmp2:
	.loc	1 19 7 is_stmt 0
	cmp %i0, -1
	bg	.LBB0_5
	nop
	ba .LBB0_4
	nop
.LBB0_4:
.Ltmp3:
	.loc	1 20 5 is_stmt 1
	call putchar
	mov	45, %o0
	.loc	1 21 10
	ld [%fp+-8], %i1
	mov	%g0, %i0
	.loc	1 21 9 is_stmt 0
	sub %i0, %i1, %i0
	.loc	1 22 3 is_stmt 1
	ba .LBB0_5
	st %i0, [%fp+-8]
.Ltmp4:
.LBB0_5:
	.loc	1 23 3
	ba .LBB0_6
	nop
.LBB0_6:
	.loc	1 24 25
	ld [%fp+-8], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	.loc	1 24 27 is_stmt 0
	smul %i0, %i1, %i1
	rd %y, %i1
	srl %i1, 31, %i2
	sra %i1, 2, %i1
	add %i1, %i2, %i1
	smul %i1, 10, %i1
	sub %i0, %i1, %i0
	.loc	1 24 23
	add %i0, 48, %i2
	.loc	1 24 13
	ld [%fp+-24], %i1
	add %i1, 1, %i0
	st %i0, [%fp+-24]
	add %fp, -20, %i0
	.loc	1 24 5
	ba .LBB0_7
	stb %i2, [%i0+%i1]
.LBB0_7:
	.loc	1 25 13 is_stmt 1
	ld [%fp+-8], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	smul %i0, %i1, %i0
	rd %y, %i0
	srl %i0, 31, %i1
	sra %i0, 2, %i0
	add %i0, %i1, %i0
	.loc	1 24 5
	cmp %i0, 0
	bne	.LBB0_6
	st %i0, [%fp+-8]
	ba .LBB0_8
	nop
.LBB0_8:
	.loc	1 26 3
	ba .LBB0_9
	nop
.LBB0_9:
	.loc	1 26 10 is_stmt 0
	ld [%fp+-24], %i0
	.loc	1 26 3
	cmp %i0, 1
	bl	.LBB0_11
	nop
	ba .LBB0_10
	nop
.LBB0_10:
	.loc	1 27 20 is_stmt 1
	ld [%fp+-24], %i0
	add %i0, -1, %i1
	st %i1, [%fp+-24]
	add %fp, -20, %i0
	.loc	1 27 5 is_stmt 0
	call putchar
	ldsb [%i0+%i1], %o0
	.loc	1 26 3 is_stmt 1
	ba .LBB0_9
	nop
.LBB0_11:
	.loc	1 28 3
	call putchar
	mov	10, %o0
	.loc	1 29 1
	ret
	restore
.Ltmp5:
.Lfunc_end0:
	.size	show, .Lfunc_end0-show
	.cfi_endproc

	.globl	leaf
	.p2align	2
	.type	leaf,@function
leaf:
.Lfunc_begin1:
	.loc	1 32 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp6:
	.loc	1 33 10 prologue_end
	ld [%fp+-4], %i0
	.loc	1 33 12 is_stmt 0
	smul %i0, 3, %i0
	.loc	1 33 3
	ret
	restore
.Ltmp7:
.Lfunc_end1:
	.size	leaf, .Lfunc_end1-leaf
	.cfi_endproc

	.globl	twice
	.p2align	2
	.type	twice,@function
twice:
.Lfunc_begin2:
	.loc	1 37 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp8:
	.loc	1 38 11 prologue_end
	call leaf
	ld [%fp+-4], %o0
	.loc	1 38 7 is_stmt 0
	st %o0, [%fp+-8]
	.loc	1 39 10 is_stmt 1
	ld [%fp+-8], %i0
	.loc	1 39 19 is_stmt 0
	ld [%fp+-4], %i1
	.loc	1 39 14
	call leaf
	add %i1, 1, %o0
	.loc	1 39 3
	ret
	restore %i0, %o0, %o0
.Ltmp9:
.Lfunc_end2:
	.size	twice, .Lfunc_end2-twice
	.cfi_endproc

	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI3_0:
	.word	1073741824
	.word	0
	.text
	.globl	half
	.p2align	2
	.type	half,@function
half:
.Lfunc_begin3:
	.loc	1 43 0 is_stmt 1
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i2
	mov	%i0, %i3
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-16]
	ldd [%fp+-16], %f0
	std %i0, [%fp+-8]
.Ltmp10:
	.loc	1 44 10 prologue_end
	ldd [%fp+-8], %f0
	sethi %hi(.LCPI3_0), %i0
	ldd [%i0+%lo(.LCPI3_0)], %f2
	.loc	1 44 12 is_stmt 0
	fdivd %f0, %f2, %f0
	.loc	1 44 3
	ret
	restore
.Ltmp11:
.Lfunc_end3:
	.size	half, .Lfunc_end3-half
	.cfi_endproc

	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI4_0:
	.word	1072693248
	.word	0
	.text
	.globl	norm
	.p2align	2
	.type	norm,@function
norm:
.Lfunc_begin4:
	.loc	1 48 0 is_stmt 1
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i2
	mov	%i0, %i3
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-24]
	ldd [%fp+-24], %f0
	std %i0, [%fp+-8]
.Ltmp12:
	.loc	1 49 14 prologue_end
	ldd [%fp+-8], %i0
	mov	%i0, %o0
	call half
	mov	%i1, %o1
	.loc	1 49 10 is_stmt 0
	std %f0, [%fp+-16]
	.loc	1 50 10 is_stmt 1
	ldd [%fp+-16], %f0
	sethi %hi(.LCPI4_0), %i0
	ldd [%i0+%lo(.LCPI4_0)], %f2
	.loc	1 50 12 is_stmt 0
	faddd %f0, %f2, %f0
	.loc	1 50 3
	ret
	restore
.Ltmp13:
.Lfunc_end4:
	.size	norm, .Lfunc_end4-norm
	.cfi_endproc

	.globl	bump
	.p2align	2
	.type	bump,@function
bump:
.Lfunc_begin5:
	.loc	1 54 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp14:
	.loc	1 55 11 prologue_end
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i1
	add %i1, 100, %i1
	st %i1, [%i0+%lo(counter)]
	.loc	1 56 1
	ret
	restore
.Ltmp15:
.Lfunc_end5:
	.size	bump, .Lfunc_end5-bump
	.cfi_endproc

	.globl	tick
	.p2align	2
	.type	tick,@function
tick:
.Lfunc_begin6:
	.loc	1 59 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp16:
	.loc	1 60 3 prologue_end
	call bump
	nop
	.loc	1 61 11
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i1
	add %i1, 1, %i1
	st %i1, [%i0+%lo(counter)]
	.loc	1 62 1
	ret
	restore
.Ltmp17:
.Lfunc_end6:
	.size	tick, .Lfunc_end6-tick
	.cfi_endproc

	.globl	depth
	.p2align	2
	.type	depth,@function
depth:
.Lfunc_begin7:
	.loc	1 65 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
.Ltmp18:
	.loc	1 67 7 prologue_end
	ld [%fp+-8], %i0
.Ltmp19:
	.loc	1 67 7 is_stmt 0
	cmp %i0, 0
	bne	.LBB7_2
	nop
	ba .LBB7_1
	nop
.LBB7_1:
.Ltmp20:
	.loc	1 68 5 is_stmt 1
	ba .LBB7_3
	st %g0, [%fp+-4]
.Ltmp21:
.LBB7_2:
	.loc	1 69 13
	ld [%fp+-8], %i0
	.loc	1 69 7 is_stmt 0
	call depth
	add %i0, -1, %o0
	.loc	1 69 5
	st %o0, [%fp+-12]
	.loc	1 70 10 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 70 12 is_stmt 0
	add %i0, 1, %i0
	.loc	1 70 3
	ba .LBB7_3
	st %i0, [%fp+-4]
.LBB7_3:
	.loc	1 71 1 is_stmt 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp22:
.Lfunc_end7:
	.size	depth, .Lfunc_end7-depth
	.cfi_endproc

	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI8_0:
	.word	1083129856
	.word	0
	.text
	.globl	run
	.p2align	2
	.type	run,@function
run:
.Lfunc_begin8:
	.loc	1 74 0
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp23:
	.loc	1 75 17 prologue_end
	sethi %hi(seed), %i0
	.loc	1 75 11 is_stmt 0
	call twice
	ld [%i0+%lo(seed)], %o0
	.loc	1 75 7
	st %o0, [%fp+-4]
	.loc	1 77 17 is_stmt 1
	ld [%fp+-4], %o1
	.loc	1 77 3 is_stmt 0
	sethi %hi(.L.str), %i0
	call show
	add %i0, %lo(.L.str), %o0
	.loc	1 78 12 is_stmt 1
	sethi %hi(dseed), %i0
	.loc	1 78 7 is_stmt 0
	ldd [%i0+%lo(dseed)], %i0
	mov	%i0, %o0
	call norm
	mov	%i1, %o1
	.loc	1 78 5
	std %f0, [%fp+-16]
	.loc	1 79 23 is_stmt 1
	ldd [%fp+-16], %f0
	sethi %hi(.LCPI8_0), %i0
	ldd [%i0+%lo(.LCPI8_0)], %f2
	.loc	1 79 25 is_stmt 0
	fmuld %f0, %f2, %f0
	.loc	1 79 16
	fdtoi %f0, %f0
	st %f0, [%fp+-20]
	ld [%fp+-20], %o1
	.loc	1 79 3
	sethi %hi(.L.str.1), %i0
	call show
	add %i0, %lo(.L.str.1), %o0
	.loc	1 80 3 is_stmt 1
	call tick
	nop
	.loc	1 81 19
	sethi %hi(counter), %i1
	ld [%i1+%lo(counter)], %o1
	.loc	1 81 3 is_stmt 0
	sethi %hi(.L.str.2), %i0
	call show
	add %i0, %lo(.L.str.2), %o0
	.loc	1 82 17 is_stmt 1
	call depth
	mov	12, %o0
	mov	%o0, %o1
	.loc	1 82 3 is_stmt 0
	sethi %hi(.L.str.3), %i0
	call show
	add %i0, %lo(.L.str.3), %o0
	.loc	1 83 10 is_stmt 1
	ld [%fp+-4], %i0
	.loc	1 83 20 is_stmt 0
	ldd [%fp+-16], %f0
	.loc	1 83 14
	fdtoi %f0, %f0
	st %f0, [%fp+-24]
	ld [%fp+-24], %i2
	.loc	1 83 12
	add %i0, %i2, %i0
	.loc	1 83 24
	ld [%i1+%lo(counter)], %i1
	.loc	1 83 3
	ret
	restore %i0, %i1, %o0
.Ltmp24:
.Lfunc_end8:
	.size	run, .Lfunc_end8-run
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin9:
	.loc	1 87 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp25:
	.loc	1 88 11 prologue_end
	sethi %hi(seed), %i0
	ld [%i0+%lo(seed)], %i0
	.loc	1 88 16 is_stmt 0
	smul %i0, 10, %i0
	.loc	1 89 15 is_stmt 1
	call run
	st %i0, [%fp+-8]
	mov	%o0, %o1
	.loc	1 89 3 is_stmt 0
	sethi %hi(.L.str.4), %i0
	call show
	add %i0, %lo(.L.str.4), %o0
	.loc	1 90 13 is_stmt 1
	ld [%fp+-8], %o1
	.loc	1 90 3 is_stmt 0
	sethi %hi(.L.str.5), %i0
	call show
	add %i0, %lo(.L.str.5), %o0
	.loc	1 91 3 is_stmt 1
	ret
	restore %g0, %g0, %o0
.Ltmp26:
.Lfunc_end9:
	.size	main, .Lfunc_end9-main
	.cfi_endproc

	.type	seed,@object
	.data
	.globl	seed
	.p2align	2
seed:
	.word	4
	.size	seed, 4

	.type	dseed,@object
	.globl	dseed
	.p2align	3
dseed:
	.word	1075970048
	.word	0
	.size	dseed, 8

	.type	counter,@object
	.section	.bss,#alloc,#write
	.globl	counter
	.p2align	2
counter:
	.word	0
	.size	counter, 4

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"twice"
	.size	.L.str, 6

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"norm"
	.size	.L.str.1, 5

	.type	.L.str.2,@object
.L.str.2:
	.asciz	"counter"
	.size	.L.str.2, 8

	.type	.L.str.3,@object
.L.str.3:
	.asciz	"depth"
	.size	.L.str.3, 6

	.type	.L.str.4,@object
.L.str.4:
	.asciz	"run"
	.size	.L.str.4, 4

	.type	.L.str.5,@object
.L.str.5:
	.asciz	"k"
	.size	.L.str.5, 2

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
	.byte	63
	.byte	25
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
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	13
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	14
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
	.half	12
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end9-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	8
	.byte	5
	.byte	3
	.word	seed
	.byte	3
	.word	60
	.byte	4
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string5
	.word	84

	.byte	1
	.byte	9
	.byte	5
	.byte	3
	.word	dseed
	.byte	3
	.word	89
	.byte	4
	.word	.Linfo_string6
	.byte	4
	.byte	8
	.byte	2
	.word	.Linfo_string7
	.word	60

	.byte	1
	.byte	10
	.byte	5
	.byte	3
	.word	counter
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.byte	1
	.byte	12


	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string18
	.byte	1
	.byte	12
	.word	529
	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string20
	.byte	1
	.byte	12
	.word	60
	.byte	7
	.byte	2
	.byte	145
	.byte	108
	.word	.Linfo_string21
	.byte	1
	.byte	14
	.word	546
	.byte	7
	.byte	2
	.byte	145
	.byte	104
	.word	.Linfo_string23
	.byte	1
	.byte	15
	.word	60
	.byte	0
	.byte	8
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	31

	.word	60

	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string24
	.byte	1
	.byte	31
	.word	60
	.byte	0
	.byte	8
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	36

	.word	60

	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string24
	.byte	1
	.byte	36
	.word	60
	.byte	7
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string25
	.byte	1
	.byte	38
	.word	60
	.byte	0
	.byte	8
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string11
	.byte	1
	.byte	42

	.word	89

	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string24
	.byte	1
	.byte	42
	.word	89
	.byte	0
	.byte	8
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string12
	.byte	1
	.byte	47

	.word	89

	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string24
	.byte	1
	.byte	47
	.word	89
	.byte	7
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string26
	.byte	1
	.byte	49
	.word	89
	.byte	0
	.byte	9
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	.Linfo_string13
	.byte	1
	.byte	53


	.byte	9
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	.Linfo_string14
	.byte	1
	.byte	58


	.byte	8
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	.Linfo_string15
	.byte	1
	.byte	64

	.word	60

	.byte	6
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string23
	.byte	1
	.byte	64
	.word	60
	.byte	7
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string25
	.byte	1
	.byte	66
	.word	60
	.byte	0
	.byte	8
	.word	.Lfunc_begin8
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110
	.word	.Linfo_string16
	.byte	1
	.byte	73

	.word	60

	.byte	7
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string27
	.byte	1
	.byte	75
	.word	60
	.byte	7
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string28
	.byte	1
	.byte	76
	.word	89
	.byte	0
	.byte	8
	.word	.Lfunc_begin9
	.word	.Lfunc_end9-.Lfunc_begin9
	.byte	1
	.byte	110
	.word	.Linfo_string17
	.byte	1
	.byte	86

	.word	60

	.byte	7
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string29
	.byte	1
	.byte	88
	.word	60
	.byte	0
	.byte	10
	.word	534
	.byte	11
	.word	539
	.byte	4
	.word	.Linfo_string19
	.byte	6
	.byte	1
	.byte	12
	.word	539
	.byte	13
	.word	558
	.byte	12
	.byte	0
	.byte	14
	.word	.Linfo_string22
	.byte	8
	.byte	7
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"ret.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"seed"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"dseed"
.Linfo_string6:
	.asciz	"double"
.Linfo_string7:
	.asciz	"counter"
.Linfo_string8:
	.asciz	"show"
.Linfo_string9:
	.asciz	"leaf"
.Linfo_string10:
	.asciz	"twice"
.Linfo_string11:
	.asciz	"half"
.Linfo_string12:
	.asciz	"norm"
.Linfo_string13:
	.asciz	"bump"
.Linfo_string14:
	.asciz	"tick"
.Linfo_string15:
	.asciz	"depth"
.Linfo_string16:
	.asciz	"run"
.Linfo_string17:
	.asciz	"main"
.Linfo_string18:
	.asciz	"label"
.Linfo_string19:
	.asciz	"char"
.Linfo_string20:
	.asciz	"v"
.Linfo_string21:
	.asciz	"digits"
.Linfo_string22:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string23:
	.asciz	"n"
.Linfo_string24:
	.asciz	"x"
.Linfo_string25:
	.asciz	"r"
.Linfo_string26:
	.asciz	"h"
.Linfo_string27:
	.asciz	"a"
.Linfo_string28:
	.asciz	"d"
.Linfo_string29:
	.asciz	"k"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
