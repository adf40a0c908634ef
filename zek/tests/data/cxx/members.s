	.text
	.file	"members.cc"
	.file	1 "/tmp/zfixtures/cxx/members.cc"
	.section	.text._ZN4Base5twiceEi,#alloc,#execinstr
	.weak	_ZN4Base5twiceEi
	.p2align	2
	.type	_ZN4Base5twiceEi,@function
_ZN4Base5twiceEi:
.Lfunc_begin0:
	.loc	1 10 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i1
.Ltmp0:
	.loc	1 10 33 prologue_end
	ld [%fp+-8], %i0
	.loc	1 10 31 is_stmt 0
	sll %i0, 1, %i0
	.loc	1 10 37
	ld [%i1+4], %i1
	.loc	1 10 22
	ret
	restore %i0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	_ZN4Base5twiceEi, .Lfunc_end0-_ZN4Base5twiceEi
	.cfi_endproc

	.text
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 38 0 is_stmt 1
	.cfi_startproc
	save %sp, -168, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 39 11 prologue_end
	call _ZN7DerivedC1Ev
	add %fp, -32, %o0
	.loc	1 40 22
	sethi %hi(pm), %i1
	ld [%i1+%lo(pm)], %i0
	st %i0, [%fp+-44]
	add %i1, %lo(pm), %i1
	ld [%i1+4], %i2
	.loc	1 40 13 is_stmt 0
	sethi %hi(g_base), %i1
	add %i1, %lo(g_base), %i1
	add %i1, %i2, %i1
	and %i0, 1, %i0
	cmp %i0, 0
	be	.LBB1_2
	st %i1, [%fp+-40]
	ba .LBB1_1
	nop
.LBB1_1:
	ld [%fp+-44], %i0
	ld [%fp+-40], %i1
	ld [%i1], %i1
	add %i0, %i1, %i0
	ld [%i0+-1], %i0
	ba .LBB1_3
	st %i0, [%fp+-48]
.LBB1_2:
	ld [%fp+-44], %i0
	ba .LBB1_3
	st %i0, [%fp+-48]
.LBB1_3:
	ld [%fp+-40], %o0
	ld [%fp+-48], %i0
	call %i0
	mov	2, %o1
	.loc	1 40 40
	st %o0, [%fp+-60]
	sethi %hi(pv), %i1
	ld [%i1+%lo(pv)], %i0
	st %i0, [%fp+-56]
	add %i1, %lo(pv), %i1
	ld [%i1+4], %i2
	.loc	1 40 31
	sethi %hi(g_base), %i1
	add %i1, %lo(g_base), %i1
	add %i1, %i2, %i1
	and %i0, 1, %i0
	cmp %i0, 0
	be	.LBB1_5
	st %i1, [%fp+-52]
	ba .LBB1_4
	nop
.LBB1_4:
	ld [%fp+-56], %i0
	ld [%fp+-52], %i1
	ld [%i1], %i1
	add %i0, %i1, %i0
	ld [%i0+-1], %i0
	ba .LBB1_6
	st %i0, [%fp+-64]
.LBB1_5:
	ld [%fp+-56], %i0
	ba .LBB1_6
	st %i0, [%fp+-64]
.LBB1_6:
	ld [%fp+-60], %i0
	ld [%fp+-52], %o0
	ld [%fp+-64], %i1
	call %i1
	mov	3, %o1
	.loc	1 40 29
	add %i0, %o0, %i0
	.loc	1 40 7
	st %i0, [%fp+-36]
	add %fp, -32, %i1
	.loc	1 41 13 is_stmt 1
	call _ZNK7Derived6weightEv
	mov	%i1, %o0
	.loc	1 41 27 is_stmt 0
	st %o0, [%fp+-76]
	call _ZNK4Left4leftEv
	mov	%i1, %o0
	mov	%o0, %i0
	.loc	1 41 22
	ld [%fp+-76], %o0
	add %o0, %i0, %i0
	.loc	1 41 39
	call _ZNK5Right5rightEv
	add %i1, 8, %o0
	.loc	1 41 34
	add %i0, %o0, %i1
	.loc	1 41 7
	ld [%fp+-36], %i0
	add %i0, %i1, %i0
	st %i0, [%fp+-36]
	.loc	1 42 11 is_stmt 1
	ld [%fp+-36], %i1
	.loc	1 42 9 is_stmt 0
	sethi %hi(g_sum), %i0
	st %i1, [%i0+%lo(g_sum)]
	.loc	1 43 8 is_stmt 1
	ld [%fp+-36], %i1
	sethi %hi(.L.str.1), %i0
	add %i0, %lo(.L.str.1), %i0
	st %i0, [%fp+-72]
	sethi %hi(.L.str), %i0
	add %i0, %lo(.L.str), %i0
	cmp %i1, 43
	be	.LBB1_8
	st %i0, [%fp+-68]
	.loc	1 0 8 is_stmt 0
	ld [%fp+-72], %i0
	st %i0, [%fp+-68]
.LBB1_8:
	.loc	1 43 3
	call puts
	ld [%fp+-68], %o0
	.loc	1 44 3 is_stmt 1
	ret
	restore %g0, %g0, %o0
.Ltmp3:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

	.section	.text._ZN7DerivedC1Ev,#alloc,#execinstr
	.weak	_ZN7DerivedC1Ev
	.p2align	2
	.type	_ZN7DerivedC1Ev,@function
_ZN7DerivedC1Ev:
.Lfunc_begin2:
	.loc	1 31 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp4:
	.loc	1 31 8 prologue_end
	call _ZN4NodeC2Ev
	add %i0, 20, %o0
	sethi %hi(_ZTT7Derived), %i1
	add %i1, %lo(_ZTT7Derived), %i1
	add %i1, 4, %o1
	call _ZN4LeftC2Ev
	mov	%i0, %o0
	add %i0, 8, %o0
	call _ZN5RightC2Ev
	add %i1, 12, %o1
	sethi %hi(_ZTV7Derived), %i1
	add %i1, %lo(_ZTV7Derived), %i1
	add %i1, 12, %i2
	st %i2, [%i0]
	add %i1, 48, %i2
	st %i2, [%i0+20]
	add %i1, 32, %i1
	st %i1, [%i0+8]
	mov	10, %i1
	.loc	1 32 7
	st %i1, [%i0+16]
	.loc	1 31 8
	ret
	restore
.Ltmp5:
.Lfunc_end2:
	.size	_ZN7DerivedC1Ev, .Lfunc_end2-_ZN7DerivedC1Ev
	.cfi_endproc

	.section	.text._ZNK7Derived6weightEv,#alloc,#execinstr
	.weak	_ZNK7Derived6weightEv
	.p2align	2
	.type	_ZNK7Derived6weightEv,@function
_ZNK7Derived6weightEv:
.Lfunc_begin3:
	.loc	1 33 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i1
.Ltmp6:
	.loc	1 33 40 prologue_end
	ld [%i1], %i0
	ld [%i0+-12], %i0
	add %i1, %i0, %i0
	ld [%i0+4], %i0
	.loc	1 33 44 is_stmt 0
	ld [%i1+16], %i1
	.loc	1 33 33
	ret
	restore %i0, %i1, %o0
.Ltmp7:
.Lfunc_end3:
	.size	_ZNK7Derived6weightEv, .Lfunc_end3-_ZNK7Derived6weightEv
	.cfi_endproc

	.section	.text._ZNK4Left4leftEv,#alloc,#execinstr
	.weak	_ZNK4Left4leftEv
	.p2align	2
	.type	_ZNK4Left4leftEv,@function
_ZNK4Left4leftEv:
.Lfunc_begin4:
	.loc	1 25 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp8:
	.loc	1 25 37 prologue_end
	ld [%i0+4], %i0
	.loc	1 25 30 is_stmt 0
	ret
	restore
.Ltmp9:
.Lfunc_end4:
	.size	_ZNK4Left4leftEv, .Lfunc_end4-_ZNK4Left4leftEv
	.cfi_endproc

	.section	.text._ZNK5Right5rightEv,#alloc,#execinstr
	.weak	_ZNK5Right5rightEv
	.p2align	2
	.type	_ZNK5Right5rightEv,@function
_ZNK5Right5rightEv:
.Lfunc_begin5:
	.loc	1 29 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp10:
	.loc	1 29 38 prologue_end
	ld [%i0+4], %i0
	.loc	1 29 31 is_stmt 0
	ret
	restore
.Ltmp11:
.Lfunc_end5:
	.size	_ZNK5Right5rightEv, .Lfunc_end5-_ZNK5Right5rightEv
	.cfi_endproc

	.section	.text._ZN4Base5levelEi,#alloc,#execinstr
	.weak	_ZN4Base5levelEi
	.p2align	2
	.type	_ZN4Base5levelEi,@function
_ZN4Base5levelEi:
.Lfunc_begin6:
	.loc	1 11 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i1
.Ltmp12:
	.loc	1 11 37 prologue_end
	ld [%fp+-8], %i0
	.loc	1 11 41 is_stmt 0
	ld [%i1+4], %i1
	.loc	1 11 39
	smul %i0, %i1, %i0
	.loc	1 11 30
	ret
	restore
.Ltmp13:
.Lfunc_end6:
	.size	_ZN4Base5levelEi, .Lfunc_end6-_ZN4Base5levelEi
	.cfi_endproc

	.section	.text._ZN4Base4kindEi,#alloc,#execinstr
	.weak	_ZN4Base4kindEi
	.p2align	2
	.type	_ZN4Base4kindEi,@function
_ZN4Base4kindEi:
.Lfunc_begin7:
	.loc	1 12 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i1
.Ltmp14:
	.loc	1 12 36 prologue_end
	ld [%fp+-8], %i0
	.loc	1 12 40 is_stmt 0
	ld [%i1+4], %i1
	.loc	1 12 29
	ret
	restore %i0, %i1, %o0
.Ltmp15:
.Lfunc_end7:
	.size	_ZN4Base4kindEi, .Lfunc_end7-_ZN4Base4kindEi
	.cfi_endproc

	.section	.text._ZN4NodeC2Ev,#alloc,#execinstr
	.weak	_ZN4NodeC2Ev
	.p2align	2
	.type	_ZN4NodeC2Ev,@function
_ZN4NodeC2Ev:
.Lfunc_begin8:
	.loc	1 19 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp16:
	.loc	1 19 8 prologue_end
	sethi %hi(_ZTV4Node), %i1
	add %i1, %lo(_ZTV4Node), %i1
	add %i1, 8, %i1
	st %i1, [%i0]
	mov	7, %i1
	.loc	1 20 7
	st %i1, [%i0+4]
	.loc	1 19 8
	ret
	restore
.Ltmp17:
.Lfunc_end8:
	.size	_ZN4NodeC2Ev, .Lfunc_end8-_ZN4NodeC2Ev
	.cfi_endproc

	.section	.text._ZN4LeftC2Ev,#alloc,#execinstr
	.weak	_ZN4LeftC2Ev
	.p2align	2
	.type	_ZN4LeftC2Ev,@function
_ZN4LeftC2Ev:
.Lfunc_begin9:
	.loc	1 23 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i0
	ld [%fp+-8], %i1
.Ltmp18:
	.loc	1 23 8 prologue_end
	ld [%i1], %i2
	st %i2, [%i0]
	ld [%i1+4], %i2
	ld [%i0], %i1
	ld [%i1+-12], %i1
	st %i2, [%i0+%i1]
	mov	8, %i1
	.loc	1 24 7
	st %i1, [%i0+4]
	.loc	1 23 8
	ret
	restore
.Ltmp19:
.Lfunc_end9:
	.size	_ZN4LeftC2Ev, .Lfunc_end9-_ZN4LeftC2Ev
	.cfi_endproc

	.section	.text._ZN5RightC2Ev,#alloc,#execinstr
	.weak	_ZN5RightC2Ev
	.p2align	2
	.type	_ZN5RightC2Ev,@function
_ZN5RightC2Ev:
.Lfunc_begin10:
	.loc	1 27 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i0
	ld [%fp+-8], %i1
.Ltmp20:
	.loc	1 27 8 prologue_end
	ld [%i1], %i2
	st %i2, [%i0]
	ld [%i1+4], %i2
	ld [%i0], %i1
	ld [%i1+-12], %i1
	st %i2, [%i0+%i1]
	mov	9, %i1
	.loc	1 28 7
	st %i1, [%i0+4]
	.loc	1 27 8
	ret
	restore
.Ltmp21:
.Lfunc_end10:
	.size	_ZN5RightC2Ev, .Lfunc_end10-_ZN5RightC2Ev
	.cfi_endproc

	.section	.text._ZNK4Node6weightEv,#alloc,#execinstr
	.weak	_ZNK4Node6weightEv
	.p2align	2
	.type	_ZNK4Node6weightEv,@function
_ZNK4Node6weightEv:
.Lfunc_begin11:
	.loc	1 21 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp22:
	.loc	1 21 39 prologue_end
	ld [%i0+4], %i0
	.loc	1 21 32 is_stmt 0
	ret
	restore
.Ltmp23:
.Lfunc_end11:
	.size	_ZNK4Node6weightEv, .Lfunc_end11-_ZNK4Node6weightEv
	.cfi_endproc

	.section	.text._ZTv0_n12_NK7Derived6weightEv,#alloc,#execinstr
	.weak	_ZTv0_n12_NK7Derived6weightEv
	.p2align	2
	.type	_ZTv0_n12_NK7Derived6weightEv,@function
_ZTv0_n12_NK7Derived6weightEv:
.Lfunc_begin12:
	.loc	1 0 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp24:
	ld [%fp+-4], %i0
	ld [%i0], %i1
	ld [%i1+-12], %i1
	call _ZNK7Derived6weightEv
	add %i0, %i1, %o0
	ret
	restore %g0, %o0, %o0
.Ltmp25:
.Lfunc_end12:
	.size	_ZTv0_n12_NK7Derived6weightEv, .Lfunc_end12-_ZTv0_n12_NK7Derived6weightEv
	.cfi_endproc

	.type	_ZTV4Base,@object
	.section	.rodata._ZTV4Base,#alloc
	.weak	_ZTV4Base
	.p2align	2
_ZTV4Base:
	.word	0
	.word	0
	.word	_ZN4Base5levelEi
	.word	_ZN4Base4kindEi
	.size	_ZTV4Base, 16

	.type	g_base,@object
	.data
	.globl	g_base
	.p2align	2
g_base:
	.word	_ZTV4Base+8
	.word	1
	.size	g_base, 8

	.type	pm,@object
	.globl	pm
	.p2align	2
pm:
	.word	_ZN4Base5twiceEi
	.word	0
	.size	pm, 8

	.type	pv,@object
	.globl	pv
	.p2align	2
pv:
	.word	5
	.word	0
	.size	pv, 8

	.type	g_sum,@object
	.section	.bss,#alloc,#write
	.globl	g_sum
	.p2align	2
g_sum:
	.word	0
	.size	g_sum, 4

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"members ok"
	.size	.L.str, 11

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"members wrong"
	.size	.L.str.1, 14

	.type	_ZTV7Derived,@object
	.section	.rodata._ZTV7Derived,#alloc
	.weak	_ZTV7Derived
	.p2align	2
_ZTV7Derived:
	.word	20
	.word	0
	.word	0
	.word	_ZNK4Left4leftEv
	.word	_ZNK7Derived6weightEv
	.word	12
	.word	4294967288
	.word	0
	.word	_ZNK5Right5rightEv
	.word	4294967276
	.word	4294967276
	.word	0
	.word	_ZTv0_n12_NK7Derived6weightEv
	.size	_ZTV7Derived, 52

	.type	_ZTT7Derived,@object
	.section	.rodata._ZTT7Derived,#alloc
	.weak	_ZTT7Derived
	.p2align	2
_ZTT7Derived:
	.word	_ZTV7Derived+12
	.word	_ZTC7Derived0_4Left+12
	.word	_ZTC7Derived0_4Left+28
	.word	_ZTC7Derived8_5Right+12
	.word	_ZTC7Derived8_5Right+28
	.word	_ZTV7Derived+48
	.word	_ZTV7Derived+32
	.size	_ZTT7Derived, 28

	.type	_ZTC7Derived0_4Left,@object
	.section	.rodata._ZTC7Derived0_4Left,#alloc
	.weak	_ZTC7Derived0_4Left
	.p2align	2
_ZTC7Derived0_4Left:
	.word	20
	.word	0
	.word	0
	.word	_ZNK4Left4leftEv
	.word	0
	.word	4294967276
	.word	0
	.word	_ZNK4Node6weightEv
	.size	_ZTC7Derived0_4Left, 32

	.type	_ZTC7Derived8_5Right,@object
	.section	.rodata._ZTC7Derived8_5Right,#alloc
	.weak	_ZTC7Derived8_5Right
	.p2align	2
_ZTC7Derived8_5Right:
	.word	12
	.word	0
	.word	0
	.word	_ZNK5Right5rightEv
	.word	0
	.word	4294967284
	.word	0
	.word	_ZNK4Node6weightEv
	.size	_ZTC7Derived8_5Right, 32

	.type	_ZTV4Node,@object
	.section	.rodata._ZTV4Node,#alloc
	.weak	_ZTV4Node
	.p2align	2
_ZTV4Node:
	.word	0
	.word	0
	.word	_ZNK4Node6weightEv
	.size	_ZTV4Node, 12

	.file	2 "<stdin>"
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
	.byte	29
	.byte	19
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
	.byte	56
	.byte	11
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	5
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
	.byte	6
	.byte	46
	.byte	1
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	60
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	7
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	8
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	9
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
	.byte	10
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
	.byte	76
	.byte	11
	.byte	77
	.byte	24
	.byte	60
	.byte	25
	.byte	63
	.byte	25
	.byte	29
	.byte	19
	.byte	0
	.byte	0
	.byte	11
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	13
	.byte	21
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	14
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
	.byte	15
	.byte	31
	.byte	0
	.byte	73
	.byte	19
	.byte	29
	.byte	19
	.byte	0
	.byte	0
	.byte	16
	.byte	21
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	17
	.byte	28
	.byte	0
	.byte	73
	.byte	19
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	18
	.byte	46
	.byte	1
	.byte	3
	.byte	14
	.byte	60
	.byte	25
	.byte	52
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	19
	.byte	28
	.byte	0
	.byte	73
	.byte	19
	.byte	56
	.byte	24
	.byte	76
	.byte	11
	.byte	0
	.byte	0
	.byte	20
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	21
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
	.byte	22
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
	.byte	23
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
	.byte	24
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
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	25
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
	.byte	26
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
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	110
	.byte	14
	.byte	71
	.byte	19
	.byte	0
	.byte	0
	.byte	27
	.byte	46
	.byte	0
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	110
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	52
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	28
	.byte	15
	.byte	0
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
	.word	g_base
	.byte	3
	.word	55
	.byte	4
	.word	.Linfo_string8
	.byte	8
	.byte	1
	.byte	7
	.byte	4
	.word	.Linfo_string4
	.word	203
	.byte	0

	.byte	5
	.word	.Linfo_string7
	.word	222
	.byte	1
	.byte	8
	.byte	4
	.byte	6
	.word	.Linfo_string8
	.byte	1
	.byte	9


	.byte	7
	.word	229

	.byte	8
	.word	222
	.byte	0
	.byte	9
	.word	.Linfo_string9
	.word	.Linfo_string10
	.byte	1
	.byte	10
	.word	222


	.byte	7
	.word	229

	.byte	8
	.word	222
	.byte	0
	.byte	10
	.word	.Linfo_string11
	.word	.Linfo_string12
	.byte	1
	.byte	11
	.word	222
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	55
	.byte	7
	.word	229

	.byte	8
	.word	222
	.byte	0
	.byte	10
	.word	.Linfo_string13
	.word	.Linfo_string14
	.byte	1
	.byte	12
	.word	222
	.byte	1
	.byte	2
	.byte	16
	.byte	1


	.word	55
	.byte	7
	.word	229

	.byte	8
	.word	222
	.byte	0
	.byte	0
	.byte	11
	.word	208
	.byte	12
	.word	217
	.word	.Linfo_string6
	.byte	13
	.word	222
	.byte	14
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	11
	.word	55
	.byte	2
	.word	.Linfo_string15
	.word	251

	.byte	1
	.byte	16
	.byte	5
	.byte	3
	.word	pm
	.byte	15
	.word	260
	.word	55
	.byte	16
	.word	222
	.byte	7
	.word	229

	.byte	8
	.word	222
	.byte	0
	.byte	2
	.word	.Linfo_string16
	.word	251

	.byte	1
	.byte	17
	.byte	5
	.byte	3
	.word	pv
	.byte	2
	.word	.Linfo_string17
	.word	222

	.byte	1
	.byte	36
	.byte	5
	.byte	3
	.word	g_sum
	.byte	3
	.word	388
	.byte	4
	.word	.Linfo_string35
	.byte	28
	.byte	1
	.byte	31
	.byte	17
	.word	388
	.byte	0
	.byte	17
	.word	574
	.byte	8
	.byte	5
	.word	.Linfo_string33
	.word	222
	.byte	1
	.byte	32
	.byte	16
	.byte	10
	.word	.Linfo_string34
	.word	.Linfo_string21
	.byte	1
	.byte	33
	.word	222
	.byte	1
	.byte	2
	.byte	16
	.byte	1


	.word	310
	.byte	7
	.word	674

	.byte	0
	.byte	18
	.word	.Linfo_string35



	.byte	7
	.word	780

	.byte	0
	.byte	0
	.byte	3
	.word	388
	.byte	4
	.word	.Linfo_string27
	.byte	16
	.byte	1
	.byte	23
	.byte	19
	.word	478
	.byte	7
	.byte	18
	.byte	6
	.byte	16
	.byte	12
	.byte	28
	.byte	6
	.byte	34
	.byte	1
	.byte	4
	.word	.Linfo_string23
	.word	203
	.byte	0

	.byte	5
	.word	.Linfo_string24
	.word	222
	.byte	1
	.byte	24
	.byte	4
	.byte	10
	.word	.Linfo_string25
	.word	.Linfo_string26
	.byte	1
	.byte	25
	.word	222
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	388
	.byte	7
	.word	564

	.byte	0
	.byte	18
	.word	.Linfo_string27



	.byte	7
	.word	1054

	.byte	0
	.byte	0
	.byte	3
	.word	478
	.byte	4
	.word	.Linfo_string22
	.byte	8
	.byte	1
	.byte	19
	.byte	4
	.word	.Linfo_string18
	.word	203
	.byte	0

	.byte	5
	.word	.Linfo_string19
	.word	222
	.byte	1
	.byte	20
	.byte	4
	.byte	10
	.word	.Linfo_string20
	.word	.Linfo_string21
	.byte	1
	.byte	21
	.word	222
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	478
	.byte	7
	.word	554

	.byte	0
	.byte	18
	.word	.Linfo_string22



	.byte	7
	.word	1011

	.byte	0
	.byte	0
	.byte	11
	.word	559
	.byte	20
	.word	478
	.byte	11
	.word	569
	.byte	20
	.word	388
	.byte	3
	.word	574
	.byte	4
	.word	.Linfo_string32
	.byte	16
	.byte	1
	.byte	27
	.byte	19
	.word	478
	.byte	7
	.byte	18
	.byte	6
	.byte	16
	.byte	12
	.byte	28
	.byte	6
	.byte	34
	.byte	1
	.byte	4
	.word	.Linfo_string28
	.word	203
	.byte	0

	.byte	5
	.word	.Linfo_string29
	.word	222
	.byte	1
	.byte	28
	.byte	4
	.byte	10
	.word	.Linfo_string30
	.word	.Linfo_string31
	.byte	1
	.byte	29
	.word	222
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	574
	.byte	7
	.word	664

	.byte	0
	.byte	18
	.word	.Linfo_string32



	.byte	7
	.word	1109

	.byte	0
	.byte	0
	.byte	11
	.word	669
	.byte	20
	.word	574
	.byte	11
	.word	679
	.byte	20
	.word	310
	.byte	21
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	703
	.word	108
	.byte	22
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string42
	.word	1213

	.byte	23
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string43
	.byte	1
	.byte	10
	.word	222
	.byte	0
	.byte	24
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string36
	.byte	1
	.byte	38
	.word	222

	.byte	25
	.byte	2
	.byte	145
	.byte	96
	.word	.Linfo_string44
	.byte	1
	.byte	39
	.word	310
	.byte	25
	.byte	2
	.byte	145
	.byte	92
	.word	.Linfo_string45
	.byte	1
	.byte	40
	.word	222
	.byte	0
	.byte	11
	.word	310
	.byte	26
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	810
	.byte	1
	.byte	31
	.word	.Linfo_string37
	.word	376
	.byte	22
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string42
	.word	1218

	.byte	0
	.byte	21
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	842
	.word	347
	.byte	22
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string42
	.word	1223

	.byte	0
	.byte	21
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	874
	.word	437
	.byte	22
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string42
	.word	1228

	.byte	0
	.byte	21
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	906
	.word	623
	.byte	22
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string42
	.word	1233

	.byte	0
	.byte	21
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	938
	.word	134
	.byte	22
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string42
	.word	1213

	.byte	23
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string43
	.byte	1
	.byte	11
	.word	222
	.byte	0
	.byte	21
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	984
	.word	168
	.byte	22
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string42
	.word	1213

	.byte	23
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string43
	.byte	1
	.byte	12
	.word	222
	.byte	0
	.byte	11
	.word	478
	.byte	26
	.word	.Lfunc_begin8
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110
	.word	1041
	.byte	1
	.byte	19
	.word	.Linfo_string38
	.word	542
	.byte	22
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string42
	.word	1238

	.byte	0
	.byte	11
	.word	388
	.byte	26
	.word	.Lfunc_begin9
	.word	.Lfunc_end9-.Lfunc_begin9
	.byte	1
	.byte	110
	.word	1084
	.byte	1
	.byte	23
	.word	.Linfo_string39
	.word	466
	.byte	22
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string42
	.word	1243

	.byte	22
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string46
	.word	1248

	.byte	0
	.byte	11
	.word	574
	.byte	26
	.word	.Lfunc_begin10
	.word	.Lfunc_end10-.Lfunc_begin10
	.byte	1
	.byte	110
	.word	1139
	.byte	1
	.byte	27
	.word	.Linfo_string40
	.word	652
	.byte	22
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string42
	.word	1254

	.byte	22
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string46
	.word	1248

	.byte	0
	.byte	21
	.word	.Lfunc_begin11
	.word	.Lfunc_end11-.Lfunc_begin11
	.byte	1
	.byte	110
	.word	1183
	.word	513
	.byte	22
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string42
	.word	1259

	.byte	0
	.byte	27
	.word	.Lfunc_begin12
	.word	.Lfunc_end12-.Lfunc_begin12
	.byte	1
	.byte	110
	.word	.Linfo_string41
	.byte	1
	.byte	33


	.byte	11
	.word	55
	.byte	11
	.word	310
	.byte	11
	.word	679
	.byte	11
	.word	569
	.byte	11
	.word	669
	.byte	11
	.word	478
	.byte	11
	.word	388
	.byte	11
	.word	1253
	.byte	28
	.byte	11
	.word	574
	.byte	11
	.word	559
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Lfunc_begin0
	.word	.Lfunc_end0
	.word	.Lfunc_begin1
	.word	.Lfunc_end1
	.word	.Lfunc_begin2
	.word	.Lfunc_end2
	.word	.Lfunc_begin3
	.word	.Lfunc_end3
	.word	.Lfunc_begin4
	.word	.Lfunc_end4
	.word	.Lfunc_begin5
	.word	.Lfunc_end5
	.word	.Lfunc_begin6
	.word	.Lfunc_end6
	.word	.Lfunc_begin7
	.word	.Lfunc_end7
	.word	.Lfunc_begin8
	.word	.Lfunc_end8
	.word	.Lfunc_begin9
	.word	.Lfunc_end9
	.word	.Lfunc_begin10
	.word	.Lfunc_end10
	.word	.Lfunc_begin11
	.word	.Lfunc_end11
	.word	.Lfunc_begin12
	.word	.Lfunc_end12
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"members.cc"
.Linfo_string2:
	.asciz	"/tmp/zfixtures/cxx"
.Linfo_string3:
	.asciz	"g_base"
.Linfo_string4:
	.asciz	"_vptr$Base"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"__vtbl_ptr_type"
.Linfo_string7:
	.asciz	"id"
.Linfo_string8:
	.asciz	"Base"
.Linfo_string9:
	.asciz	"_ZN4Base5twiceEi"
.Linfo_string10:
	.asciz	"twice"
.Linfo_string11:
	.asciz	"_ZN4Base5levelEi"
.Linfo_string12:
	.asciz	"level"
.Linfo_string13:
	.asciz	"_ZN4Base4kindEi"
.Linfo_string14:
	.asciz	"kind"
.Linfo_string15:
	.asciz	"pm"
.Linfo_string16:
	.asciz	"pv"
.Linfo_string17:
	.asciz	"g_sum"
.Linfo_string18:
	.asciz	"_vptr$Node"
.Linfo_string19:
	.asciz	"n"
.Linfo_string20:
	.asciz	"_ZNK4Node6weightEv"
.Linfo_string21:
	.asciz	"weight"
.Linfo_string22:
	.asciz	"Node"
.Linfo_string23:
	.asciz	"_vptr$Left"
.Linfo_string24:
	.asciz	"l"
.Linfo_string25:
	.asciz	"_ZNK4Left4leftEv"
.Linfo_string26:
	.asciz	"left"
.Linfo_string27:
	.asciz	"Left"
.Linfo_string28:
	.asciz	"_vptr$Right"
.Linfo_string29:
	.asciz	"r"
.Linfo_string30:
	.asciz	"_ZNK5Right5rightEv"
.Linfo_string31:
	.asciz	"right"
.Linfo_string32:
	.asciz	"Right"
.Linfo_string33:
	.asciz	"d"
.Linfo_string34:
	.asciz	"_ZNK7Derived6weightEv"
.Linfo_string35:
	.asciz	"Derived"
.Linfo_string36:
	.asciz	"main"
.Linfo_string37:
	.asciz	"_ZN7DerivedC1Ev"
.Linfo_string38:
	.asciz	"_ZN4NodeC2Ev"
.Linfo_string39:
	.asciz	"_ZN4LeftC2Ev"
.Linfo_string40:
	.asciz	"_ZN5RightC2Ev"
.Linfo_string41:
	.asciz	"_ZTv0_n12_NK7Derived6weightEv"
.Linfo_string42:
	.asciz	"this"
.Linfo_string43:
	.asciz	"x"
.Linfo_string44:
	.asciz	"dm"
.Linfo_string45:
	.asciz	"sum"
.Linfo_string46:
	.asciz	"vtt"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
