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
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 16 10 prologue_end
	ldub [%i0], %i2
	.loc	1 16 3 is_stmt 0
	cmp %i2, 0
	be	.LBB0_3
	nop
.Ltmp1:
	add %i0, 1, %i0
.Ltmp2:
.LBB0_2:
	.loc	1 17 13 is_stmt 1
	sll %i2, 24, %i2
	.loc	1 17 5 is_stmt 0
	call putchar
	sra %i2, 24, %o0
.Ltmp3:
	.loc	1 16 10 is_stmt 1
	ldub [%i0], %i2
	.loc	1 16 3 is_stmt 0
	cmp %i2, 0
	bne	.LBB0_2
	add %i0, 1, %i0
.Ltmp4:
.LBB0_3:
	.loc	1 18 3 is_stmt 1
	call putchar
	mov	61, %o0
.Ltmp5:
	.loc	1 19 7
	cmp %i1, -1
	bg	.LBB0_5
	nop
.Ltmp6:
	.loc	1 20 5
	call putchar
	mov	45, %o0
.Ltmp7:
	.loc	1 0 5 is_stmt 0
	mov	%g0, %i0
.Ltmp8:
	.loc	1 21 9 is_stmt 1
	sub %i0, %i1, %i1
.Ltmp9:
.LBB0_5:
	.loc	1 0 9 is_stmt 0
	mov	%g0, %i2
.Ltmp10:
.LBB0_6:
	sethi 1677721, %i0
	or %i0, 615, %i0
	.loc	1 25 13 is_stmt 1
	smul %i1, %i0, %i0
	rd %y, %i0
.Ltmp11:
	srl %i0, 31, %i3
	sra %i0, 2, %i0
	add %i0, %i3, %i3
.Ltmp12:
	.loc	1 0 13 is_stmt 0
	smul %i3, 10, %i0
	sub %i1, %i0, %i0
	.loc	1 24 19 is_stmt 1
	add %i0, 48, %i4
	add %fp, -12, %i0
	.loc	1 24 17 is_stmt 0
	stb %i4, [%i0+%i2]
	.loc	1 25 20 is_stmt 1
	add %i1, 9, %i1
	.loc	1 24 5
	cmp %i1, 18
	.loc	1 24 13 is_stmt 0
	add %i2, 1, %i2
.Ltmp13:
	.loc	1 24 5
	bgu	.LBB0_6
	mov	%i3, %i1
.Ltmp14:
	.loc	1 26 3 is_stmt 1
	add %i2, -1, %i1
.Ltmp15:
.LBB0_8:
	.loc	1 27 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp16:
	.loc	1 26 12
	add %i1, 1, %i2
	.loc	1 26 3 is_stmt 0
	cmp %i2, 1
	bg	.LBB0_8
	add %i1, -1, %i1
.Ltmp17:
	.loc	1 28 3 is_stmt 1
	call putchar
	mov	10, %o0
.Ltmp18:
	.loc	1 29 1
	ret
	restore
.Ltmp19:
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
	.loc	1 33 3 prologue_end
	retl
	smul %o0, 3, %o0
.Ltmp20:
.Lfunc_end1:
	.size	leaf, .Lfunc_end1-leaf
	.cfi_endproc

	.globl	twice
	.p2align	2
	.type	twice,@function
twice:
.Lfunc_begin2:
	.loc	1 37 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp21:
	.loc	1 38 11 prologue_end
	call leaf
	mov	%i0, %o0
.Ltmp22:
	mov	%o0, %i1
.Ltmp23:
	.loc	1 39 14
	call leaf
	add %i0, 1, %o0
.Ltmp24:
	.loc	1 39 3 is_stmt 0
	ret
	restore %o0, %i1, %o0
.Ltmp25:
.Lfunc_end2:
	.size	twice, .Lfunc_end2-twice
	.cfi_endproc

	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI3_0:
	.word	1071644672
	.word	0
	.text
	.globl	half
	.p2align	2
	.type	half,@function
half:
.Lfunc_begin3:
	.loc	1 43 0 is_stmt 1
	.cfi_startproc
	add %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp26:
	sethi %hi(.LCPI3_0), %o2
	ldd [%o2+%lo(.LCPI3_0)], %f0
.Ltmp27:
	std %o0, [%sp+96]
	ldd [%sp+96], %f2
.Ltmp28:
	.loc	1 44 12 prologue_end
	fmuld %f2, %f0, %f0
	.loc	1 44 3 is_stmt 0
	retl
	add %sp, 104, %sp
.Ltmp29:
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
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp30:
	.loc	1 49 14 prologue_end
	mov	%i0, %o0
	call half
	mov	%i1, %o1
.Ltmp31:
	.loc	1 0 14 is_stmt 0
	sethi %hi(.LCPI4_0), %i0
.Ltmp32:
	ldd [%i0+%lo(.LCPI4_0)], %f2
.Ltmp33:
	.loc	1 50 12 is_stmt 1
	faddd %f0, %f2, %f0
.Ltmp34:
	.loc	1 50 3 is_stmt 0
	ret
	restore
.Ltmp35:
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
	.loc	1 55 11 prologue_end
	sethi %hi(counter), %o0
	ld [%o0+%lo(counter)], %o1
	add %o1, 100, %o1
	.loc	1 56 1
	retl
	st %o1, [%o0+%lo(counter)]
.Ltmp36:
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
.Ltmp37:
	.loc	1 60 3 prologue_end
	call bump
	nop
.Ltmp38:
	.loc	1 61 11
	sethi %hi(counter), %i0
	ld [%i0+%lo(counter)], %i1
	add %i1, 1, %i1
	st %i1, [%i0+%lo(counter)]
	.loc	1 62 1
	ret
	restore
.Ltmp39:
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
	.loc	1 71 1 prologue_end
	retl
	nop
.Ltmp40:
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
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp41:
	.loc	1 75 17 prologue_end
	sethi %hi(seed), %i0
	.loc	1 75 11 is_stmt 0
	call twice
	ld [%i0+%lo(seed)], %o0
.Ltmp42:
	mov	%o0, %i0
.Ltmp43:
	.loc	1 77 3 is_stmt 1
	sethi %hi(.L.str), %i1
	add %i1, %lo(.L.str), %o0
	call show
	mov	%i0, %o1
.Ltmp44:
	.loc	1 78 12
	sethi %hi(dseed), %i1
	.loc	1 78 7 is_stmt 0
	call norm
	ldd [%i1+%lo(dseed)], %o0
.Ltmp45:
	.loc	1 0 7
	sethi %hi(.LCPI8_0), %i1
	ldd [%i1+%lo(.LCPI8_0)], %f2
.Ltmp46:
	.loc	1 79 25 is_stmt 1
	std %f0, [%fp+-16]
.Ltmp47:
	fmuld %f0, %f2, %f2
	.loc	1 79 16 is_stmt 0
	fdtoi %f2, %f0
	st %f0, [%fp+-8]
	ld [%fp+-8], %o1
	.loc	1 79 3
	sethi %hi(.L.str.1), %i1
	call show
	add %i1, %lo(.L.str.1), %o0
.Ltmp48:
	.loc	1 80 3 is_stmt 1
	call tick
	nop
.Ltmp49:
	.loc	1 81 19
	sethi %hi(counter), %i1
	ld [%i1+%lo(counter)], %o1
	.loc	1 81 3 is_stmt 0
	sethi %hi(.L.str.2), %i2
	call show
	add %i2, %lo(.L.str.2), %o0
.Ltmp50:
	.loc	1 82 17 is_stmt 1
	call depth
	mov	12, %o0
.Ltmp51:
	mov	%o0, %o1
	.loc	1 82 3 is_stmt 0
	sethi %hi(.L.str.3), %i2
	call show
	add %i2, %lo(.L.str.3), %o0
.Ltmp52:
	.loc	1 83 14 is_stmt 1
	ldd [%fp+-16], %f0
.Ltmp53:
	fdtoi %f0, %f0
.Ltmp54:
	st %f0, [%fp+-4]
	ld [%fp+-4], %i2
	.loc	1 83 24 is_stmt 0
	ld [%i1+%lo(counter)], %i1
	.loc	1 83 12
	add %i0, %i2, %i0
.Ltmp55:
	.loc	1 83 3
	ret
	restore %i0, %i1, %o0
.Ltmp56:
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
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp57:
	.loc	1 88 11 prologue_end
	sethi %hi(seed), %i0
	ld [%i0+%lo(seed)], %i0
.Ltmp58:
	.loc	1 89 15
	call run
	smul %i0, 10, %i0
.Ltmp59:
	mov	%o0, %o1
	.loc	1 89 3 is_stmt 0
	sethi %hi(.L.str.4), %i1
	call show
	add %i1, %lo(.L.str.4), %o0
.Ltmp60:
	.loc	1 90 3 is_stmt 1
	sethi %hi(.L.str.5), %i1
	add %i1, %lo(.L.str.5), %o0
	call show
	mov	%i0, %o1
.Ltmp61:
	.loc	1 91 3
	ret
	restore %g0, %g0, %o0
.Ltmp62:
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

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp12-.Lfunc_begin0
	.half	1
	.byte	105
	.word	.Ltmp12-.Lfunc_begin0
	.word	.Ltmp13-.Lfunc_begin0
	.half	1
	.byte	107
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp0-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	.Ltmp11-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp23-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc4:
	.word	.Ltmp26-.Lfunc_begin0
	.word	.Ltmp27-.Lfunc_begin0
	.half	3
	.byte	89
	.byte	147
	.byte	4
	.word	.Ltmp27-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	6
	.byte	89
	.byte	147
	.byte	4
	.byte	88
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc5:
	.word	.Ltmp30-.Lfunc_begin0
	.word	.Ltmp32-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp32-.Lfunc_begin0
	.word	.Lfunc_end4-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc6:
	.word	.Ltmp33-.Lfunc_begin0
	.word	.Ltmp34-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	72
	.word	0
	.word	0
.Ldebug_loc7:
	.word	.Ltmp43-.Lfunc_begin0
	.word	.Ltmp55-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc8:
	.word	.Ltmp46-.Lfunc_begin0
	.word	.Ltmp47-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	72
	.word	.Ltmp47-.Lfunc_begin0
	.word	.Ltmp53-.Lfunc_begin0
	.half	2
	.byte	142
	.byte	112
	.word	.Ltmp53-.Lfunc_begin0
	.word	.Ltmp54-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	72
	.word	0
	.word	0
.Ldebug_loc9:
	.word	.Ltmp58-.Lfunc_begin0
	.word	.Lfunc_end9-.Lfunc_begin0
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
	.byte	12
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
	.byte	13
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
	.byte	14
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
	.byte	15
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
	.byte	16
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	17
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	18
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
	.byte	19
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	20
	.byte	38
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

	.word	.Linfo_string9
	.byte	1
	.byte	12


	.byte	6
	.word	.Ldebug_loc0
	.word	.Linfo_string22
	.byte	1
	.byte	12
	.word	757
	.byte	6
	.word	.Ldebug_loc1
	.word	.Linfo_string23
	.byte	1
	.byte	12
	.word	60
	.byte	7
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string19
	.byte	1
	.byte	14
	.word	731
	.byte	8
	.word	.Ldebug_loc2
	.word	.Linfo_string24
	.byte	1
	.byte	15
	.word	60
	.byte	9
	.word	235
	.word	.Ltmp3
	.byte	9
	.word	235
	.word	.Ltmp5
	.byte	9
	.word	235
	.word	.Ltmp7
	.byte	9
	.word	235
	.word	.Ltmp16
	.byte	9
	.word	235
	.word	.Ltmp18
	.byte	0
	.byte	10
	.word	.Linfo_string8
	.byte	1
	.byte	6

	.word	60


	.byte	11
	.word	60
	.byte	0
	.byte	12
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string10
	.byte	1
	.byte	31

	.word	60

	.byte	13
	.byte	1
	.byte	104
	.word	.Linfo_string25
	.byte	1
	.byte	31
	.word	60
	.byte	0
	.byte	12
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string11
	.byte	1
	.byte	36

	.word	60

	.byte	13
	.byte	1
	.byte	104
	.word	.Linfo_string25
	.byte	1
	.byte	36
	.word	60
	.byte	8
	.word	.Ldebug_loc3
	.word	.Linfo_string26
	.byte	1
	.byte	38
	.word	60
	.byte	9
	.word	252
	.word	.Ltmp22
	.byte	9
	.word	252
	.word	.Ltmp24
	.byte	0
	.byte	12
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.word	.Linfo_string12
	.byte	1
	.byte	42

	.word	89

	.byte	6
	.word	.Ldebug_loc4
	.word	.Linfo_string25
	.byte	1
	.byte	42
	.word	89
	.byte	0
	.byte	12
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110

	.word	.Linfo_string13
	.byte	1
	.byte	47

	.word	89

	.byte	6
	.word	.Ldebug_loc5
	.word	.Linfo_string25
	.byte	1
	.byte	47
	.word	89
	.byte	8
	.word	.Ldebug_loc6
	.word	.Linfo_string27
	.byte	1
	.byte	49
	.word	89
	.byte	9
	.word	355
	.word	.Ltmp31
	.byte	0
	.byte	14
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110

	.word	.Linfo_string14
	.byte	1
	.byte	53


	.byte	5
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110

	.word	.Linfo_string15
	.byte	1
	.byte	58


	.byte	9
	.word	453
	.word	.Ltmp38
	.byte	0
	.byte	12
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110

	.word	.Linfo_string16
	.byte	1
	.byte	64

	.word	60

	.byte	13
	.byte	1
	.byte	104
	.word	.Linfo_string24
	.byte	1
	.byte	64
	.word	60
	.byte	15
	.word	.Linfo_string26
	.byte	1
	.byte	66
	.word	60
	.byte	0
	.byte	12
	.word	.Lfunc_begin8
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110

	.word	.Linfo_string17
	.byte	1
	.byte	73

	.word	60

	.byte	8
	.word	.Ldebug_loc7
	.word	.Linfo_string28
	.byte	1
	.byte	75
	.word	60
	.byte	8
	.word	.Ldebug_loc8
	.word	.Linfo_string29
	.byte	1
	.byte	76
	.word	89
	.byte	9
	.word	287
	.word	.Ltmp42
	.byte	9
	.word	113
	.word	.Ltmp44
	.byte	9
	.word	392
	.word	.Ltmp45
	.byte	9
	.word	113
	.word	.Ltmp48
	.byte	9
	.word	470
	.word	.Ltmp49
	.byte	9
	.word	113
	.word	.Ltmp50
	.byte	9
	.word	497
	.word	.Ltmp51
	.byte	9
	.word	113
	.word	.Ltmp52
	.byte	0
	.byte	12
	.word	.Lfunc_begin9
	.word	.Lfunc_end9-.Lfunc_begin9
	.byte	1
	.byte	110

	.word	.Linfo_string18
	.byte	1
	.byte	86

	.word	60

	.byte	8
	.word	.Ldebug_loc9
	.word	.Linfo_string30
	.byte	1
	.byte	88
	.word	60
	.byte	9
	.word	543
	.word	.Ltmp59
	.byte	9
	.word	113
	.word	.Ltmp60
	.byte	9
	.word	113
	.word	.Ltmp61
	.byte	0
	.byte	16
	.word	743
	.byte	17
	.word	750
	.byte	12
	.byte	0
	.byte	4
	.word	.Linfo_string20
	.byte	6
	.byte	1
	.byte	18
	.word	.Linfo_string21
	.byte	8
	.byte	7
	.byte	19
	.word	762
	.byte	20
	.word	743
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
	.asciz	"putchar"
.Linfo_string9:
	.asciz	"show"
.Linfo_string10:
	.asciz	"leaf"
.Linfo_string11:
	.asciz	"twice"
.Linfo_string12:
	.asciz	"half"
.Linfo_string13:
	.asciz	"norm"
.Linfo_string14:
	.asciz	"bump"
.Linfo_string15:
	.asciz	"tick"
.Linfo_string16:
	.asciz	"depth"
.Linfo_string17:
	.asciz	"run"
.Linfo_string18:
	.asciz	"main"
.Linfo_string19:
	.asciz	"digits"
.Linfo_string20:
	.asciz	"char"
.Linfo_string21:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string22:
	.asciz	"label"
.Linfo_string23:
	.asciz	"v"
.Linfo_string24:
	.asciz	"n"
.Linfo_string25:
	.asciz	"x"
.Linfo_string26:
	.asciz	"r"
.Linfo_string27:
	.asciz	"h"
.Linfo_string28:
	.asciz	"a"
.Linfo_string29:
	.asciz	"d"
.Linfo_string30:
	.asciz	"k"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
