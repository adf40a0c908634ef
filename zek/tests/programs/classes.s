	.text
	.file	"classes.cc"
	.file	1 "classes.cc"
	.globl	_Z4overi
	.p2align	2
	.type	_Z4overi,@function
_Z4overi:
.Lfunc_begin0:
	.loc	1 66 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 66 26 prologue_end
	ld [%fp+-4], %i0
	.loc	1 66 19 is_stmt 0
	ret
	restore %i0, 1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	_Z4overi, .Lfunc_end0-_Z4overi
	.cfi_endproc

	.globl	_Z4overc
	.p2align	2
	.type	_Z4overc,@function
_Z4overc:
.Lfunc_begin1:
	.loc	1 67 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	stb %i0, [%fp+-1]
.Ltmp2:
	.loc	1 67 27 prologue_end
	ldsb [%fp+-1], %i0
	.loc	1 67 20 is_stmt 0
	ret
	restore %i0, -97, %o0
.Ltmp3:
.Lfunc_end1:
	.size	_Z4overc, .Lfunc_end1-_Z4overc
	.cfi_endproc

	.globl	_Z4overPKc
	.p2align	2
	.type	_Z4overPKc,@function
_Z4overPKc:
.Lfunc_begin2:
	.loc	1 68 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp4:
	.loc	1 68 34 prologue_end
	ld [%fp+-4], %i0
	ldsb [%i0], %i0
	.loc	1 68 27 is_stmt 0
	ret
	restore
.Ltmp5:
.Lfunc_end2:
	.size	_Z4overPKc, .Lfunc_end2-_Z4overPKc
	.cfi_endproc

	.globl	_Z4overii
	.p2align	2
	.type	_Z4overii,@function
_Z4overii:
.Lfunc_begin3:
	.loc	1 69 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp6:
	.loc	1 69 33 prologue_end
	ld [%fp+-4], %i0
	.loc	1 69 37 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 69 35
	smul %i0, %i1, %i0
	.loc	1 69 26
	ret
	restore
.Ltmp7:
.Lfunc_end3:
	.size	_Z4overii, .Lfunc_end3-_Z4overii
	.cfi_endproc

	.p2align	2
	.type	__cxx_global_var_init,@function
__cxx_global_var_init:
.Lfunc_begin4:
	.loc	1 0 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp8:
	.loc	1 83 9 prologue_end
	sethi %hi(g_diamond), %i0
	call _ZN7DiamondC1Ev
	add %i0, %lo(g_diamond), %o0
	ret
	restore
.Ltmp9:
.Lfunc_end4:
	.size	__cxx_global_var_init, .Lfunc_end4-__cxx_global_var_init
	.cfi_endproc

	.section	.text._ZN7DiamondC1Ev,#alloc,#execinstr
	.weak	_ZN7DiamondC1Ev
	.p2align	2
	.type	_ZN7DiamondC1Ev,@function
_ZN7DiamondC1Ev:
.Lfunc_begin5:
	.loc	1 48 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp10:
	.loc	1 48 8 prologue_end
	call _ZN5VBaseC2Ev
	add %i0, 20, %o0
	sethi %hi(_ZTT7Diamond), %i1
	add %i1, %lo(_ZTT7Diamond), %i1
	add %i1, 4, %o1
	call _ZN5VLeftC2Ev
	mov	%i0, %o0
	add %i0, 8, %o0
	call _ZN6VRightC2Ev
	add %i1, 8, %o1
	sethi %hi(_ZTV7Diamond), %i1
	add %i1, %lo(_ZTV7Diamond), %i1
	add %i1, 12, %i2
	st %i2, [%i0]
	add %i1, 24, %i1
	st %i1, [%i0+8]
	mov	13, %i1
	.loc	1 49 7
	st %i1, [%i0+16]
	.loc	1 48 8
	ret
	restore
.Ltmp11:
.Lfunc_end5:
	.size	_ZN7DiamondC1Ev, .Lfunc_end5-_ZN7DiamondC1Ev
	.cfi_endproc

	.section	.text._ZNK6shapes4Base3getEv,#alloc,#execinstr
	.weak	_ZNK6shapes4Base3getEv
	.p2align	2
	.type	_ZNK6shapes4Base3getEv,@function
_ZNK6shapes4Base3getEv:
.Lfunc_begin6:
	.loc	1 13 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp12:
	.loc	1 13 28 prologue_end
	ld [%i0+4], %i0
	.loc	1 13 21 is_stmt 0
	ret
	restore
.Ltmp13:
.Lfunc_end6:
	.size	_ZNK6shapes4Base3getEv, .Lfunc_end6-_ZNK6shapes4Base3getEv
	.cfi_endproc

	.text
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin7:
	.loc	1 92 0 is_stmt 1
	.cfi_startproc
	save %sp, -152, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp14:
	.loc	1 93 3 prologue_end
	sethi %hi(g_diamond), %i2
	add %i2, %lo(g_diamond), %i3
	mov	24, %o0
	call _ZN7DiamondnwEjPv
	mov	%i3, %o1
	.loc	1 93 20 is_stmt 0
	call _ZN7DiamondC1Ev
	nop
	.loc	1 94 24 is_stmt 1
	sethi %hi(g_square), %i1
	add %i1, %lo(g_square), %i0
	ld [%i1+%lo(g_square)], %i1
	ld [%i1+4], %i1
	mov	2, %o1
	st %o1, [%fp+-32]
	call %i1
	mov	%i0, %o0
	.loc	1 94 43 is_stmt 0
	st %o0, [%fp+-44]
	sethi %hi(g_base), %i1
	add %i1, %lo(g_base), %i1
	call _ZNK6shapes4Base4areaEv
	mov	%i1, %o0
	mov	%o0, %i4
	.loc	1 94 34
	ld [%fp+-44], %o0
	add %o0, %i4, %i4
	.loc	1 94 56
	sethi %hi(obj), %i5
	add %i5, %lo(obj), %o0
	call _ZNK4Both5rightEv
	st %o0, [%fp+-40]
	mov	%o0, %i5
	.loc	1 94 50
	ld [%fp+-40], %o0
	.loc	1 94 70
	call _ZNK4Left4leftEv
	add %i4, %i5, %i4
	.loc	1 94 64
	add %i4, %o0, %i4
	.loc	1 94 7
	st %i4, [%fp+-8]
	mov	1, %o0
	.loc	1 95 10 is_stmt 1
	call _Z4overi
	st %o0, [%fp+-28]
	.loc	1 95 20 is_stmt 0
	st %o0, [%fp+-36]
	call _Z4overc
	mov	99, %o0
	mov	%o0, %i4
	.loc	1 95 18
	ld [%fp+-36], %o0
	add %o0, %i4, %i4
	.loc	1 95 32
	sethi %hi(.L.str), %i5
	call _Z4overPKc
	add %i5, %lo(.L.str), %o0
	mov	%o0, %i5
	.loc	1 95 30
	ld [%fp+-32], %o0
	add %i4, %i5, %i4
	.loc	1 95 44
	call _Z4overii
	mov	3, %o1
	.loc	1 95 42
	add %i4, %o0, %i4
	.loc	1 95 57
	call _Z5twiceIiET_S0_
	mov	4, %o0
	mov	%o0, %i5
	.loc	1 95 55
	ld [%fp+-28], %o0
	.loc	1 95 68
	call _Z5twiceIcET_S0_
	add %i4, %i5, %i4
	.loc	1 95 66
	add %i4, %o0, %i5
	.loc	1 95 7
	ld [%fp+-8], %i4
	add %i4, %i5, %i4
	st %i4, [%fp+-8]
	.loc	1 96 10 is_stmt 1
	ld [%i2+%lo(g_diamond)], %i2
	ld [%i2+-12], %i2
	.loc	1 96 20 is_stmt 0
	ld [%i3+%i2], %i2
	.loc	1 96 34
	ld [%i3+4], %i4
	.loc	1 96 22
	add %i2, %i4, %i2
	.loc	1 96 49
	ld [%i3+12], %i4
	.loc	1 96 37
	add %i2, %i4, %i2
	.loc	1 96 64
	ld [%i3+16], %i3
	.loc	1 96 52
	add %i2, %i3, %i3
	.loc	1 96 7
	ld [%fp+-8], %i2
	add %i2, %i3, %i2
	st %i2, [%fp+-8]
	.loc	1 97 22 is_stmt 1
	sethi %hi(g_int_stack), %i2
	call _ZNK5StackIiLi3EE4peekEv
	add %i2, %lo(g_int_stack), %o0
	.loc	1 97 44 is_stmt 0
	st %o0, [%fp+-24]
	sethi %hi(g_char_stack), %i2
	call _ZNK5StackIcLi2EE4peekEv
	add %i2, %lo(g_char_stack), %o0
	mov	%o0, %i2
	.loc	1 97 29
	ld [%fp+-24], %o0
	add %o0, %i2, %i2
	.loc	1 97 53
	sethi %hi(_ZN5outer5inner8g_nestedE), %i3
	ld [%i3+%lo(_ZN5outer5inner8g_nestedE)], %i3
	.loc	1 97 51
	add %i2, %i3, %i2
	.loc	1 97 61
	sethi %hi(_ZN12_GLOBAL__N_18g_hiddenE), %i3
	ld [%i3+%lo(_ZN12_GLOBAL__N_18g_hiddenE)], %i3
	.loc	1 97 59
	add %i2, %i3, %i3
	.loc	1 97 7
	ld [%fp+-8], %i2
	add %i2, %i3, %i2
	st %i2, [%fp+-8]
	.loc	1 98 20 is_stmt 1
	sethi %hi(g_member_ptr), %i2
	ld [%i2+%lo(g_member_ptr)], %i2
	.loc	1 98 18 is_stmt 0
	ld [%i0+%i2], %i0
	.loc	1 98 44
	st %i0, [%fp+-20]
	sethi %hi(g_method_ptr), %i2
	ld [%i2+%lo(g_method_ptr)], %i0
	st %i0, [%fp+-16]
	add %i2, %lo(g_method_ptr), %i2
	ld [%i2+4], %i2
	.loc	1 98 35
	add %i1, %i2, %i1
	and %i0, 1, %i0
	cmp %i0, 0
	be	.LBB7_2
	st %i1, [%fp+-12]
	ba .LBB7_1
	nop
.LBB7_1:
	ld [%fp+-16], %i0
	ld [%fp+-12], %i1
	ld [%i1], %i1
	add %i0, %i1, %i0
	ld [%i0+-1], %i0
	ba .LBB7_3
	st %i0, [%fp+-48]
.LBB7_2:
	ld [%fp+-16], %i0
	ba .LBB7_3
	st %i0, [%fp+-48]
.LBB7_3:
	ld [%fp+-20], %i0
	ld [%fp+-48], %i1
	call %i1
	ld [%fp+-12], %o0
	.loc	1 98 62
	call _ZN6shapes4Base5totalEv
	add %i0, %o0, %i0
	.loc	1 98 60
	add %i0, %o0, %i1
	.loc	1 98 7
	ld [%fp+-8], %i0
	add %i0, %i1, %i0
	st %i0, [%fp+-8]
	.loc	1 99 11 is_stmt 1
	ld [%fp+-8], %i1
	.loc	1 99 9 is_stmt 0
	sethi %hi(g_sum), %i0
	st %i1, [%i0+%lo(g_sum)]
	.loc	1 100 8 is_stmt 1
	ld [%fp+-8], %i1
	sethi %hi(.L.str.2), %i0
	add %i0, %lo(.L.str.2), %i0
	st %i0, [%fp+-56]
	sethi %hi(.L.str.1), %i0
	add %i0, %lo(.L.str.1), %i0
	cmp %i1, 344
	be	.LBB7_5
	st %i0, [%fp+-52]
	.loc	1 0 8 is_stmt 0
	ld [%fp+-56], %i0
	st %i0, [%fp+-52]
.LBB7_5:
	.loc	1 100 3
	call puts
	ld [%fp+-52], %o0
	.loc	1 101 3 is_stmt 1
	ret
	restore %g0, %g0, %o0
.Ltmp15:
.Lfunc_end7:
	.size	main, .Lfunc_end7-main
	.cfi_endproc

	.section	.text._ZN7DiamondnwEjPv,#alloc,#execinstr
	.weak	_ZN7DiamondnwEjPv
	.p2align	2
	.type	_ZN7DiamondnwEjPv,@function
_ZN7DiamondnwEjPv:
.Lfunc_begin8:
	.loc	1 51 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp16:
	.loc	1 51 71 prologue_end
	ld [%fp+-8], %i0
	.loc	1 51 64 is_stmt 0
	ret
	restore
.Ltmp17:
.Lfunc_end8:
	.size	_ZN7DiamondnwEjPv, .Lfunc_end8-_ZN7DiamondnwEjPv
	.cfi_endproc

	.section	.text._ZNK6shapes4Base4areaEv,#alloc,#execinstr
	.weak	_ZNK6shapes4Base4areaEv
	.p2align	2
	.type	_ZNK6shapes4Base4areaEv,@function
_ZNK6shapes4Base4areaEv:
.Lfunc_begin9:
	.loc	1 11 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp18:
	.loc	1 11 30 prologue_end
	ret
	restore %g0, %g0, %o0
.Ltmp19:
.Lfunc_end9:
	.size	_ZNK6shapes4Base4areaEv, .Lfunc_end9-_ZNK6shapes4Base4areaEv
	.cfi_endproc

	.section	.text._ZNK4Both5rightEv,#alloc,#execinstr
	.weak	_ZNK4Both5rightEv
	.p2align	2
	.type	_ZNK4Both5rightEv,@function
_ZNK4Both5rightEv:
.Lfunc_begin10:
	.loc	1 36 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i1
.Ltmp20:
	.loc	1 36 39 prologue_end
	ld [%i1+12], %i0
	.loc	1 36 43 is_stmt 0
	ld [%i1+16], %i1
	.loc	1 36 32
	ret
	restore %i0, %i1, %o0
.Ltmp21:
.Lfunc_end10:
	.size	_ZNK4Both5rightEv, .Lfunc_end10-_ZNK4Both5rightEv
	.cfi_endproc

	.section	.text._ZNK4Left4leftEv,#alloc,#execinstr
	.weak	_ZNK4Left4leftEv
	.p2align	2
	.type	_ZNK4Left4leftEv,@function
_ZNK4Left4leftEv:
.Lfunc_begin11:
	.loc	1 27 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp22:
	.loc	1 27 37 prologue_end
	ld [%i0+4], %i0
	.loc	1 27 30 is_stmt 0
	ret
	restore
.Ltmp23:
.Lfunc_end11:
	.size	_ZNK4Left4leftEv, .Lfunc_end11-_ZNK4Left4leftEv
	.cfi_endproc

	.section	.text._Z5twiceIiET_S0_,#alloc,#execinstr
	.weak	_Z5twiceIiET_S0_
	.p2align	2
	.type	_Z5twiceIiET_S0_,@function
_Z5twiceIiET_S0_:
.Lfunc_begin12:
	.loc	1 62 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp24:
	.loc	1 63 10 prologue_end
	ld [%fp+-4], %i0
	.loc	1 63 3 is_stmt 0
	ret
	restore %i0, %i0, %o0
.Ltmp25:
.Lfunc_end12:
	.size	_Z5twiceIiET_S0_, .Lfunc_end12-_Z5twiceIiET_S0_
	.cfi_endproc

	.section	.text._Z5twiceIcET_S0_,#alloc,#execinstr
	.weak	_Z5twiceIcET_S0_
	.p2align	2
	.type	_Z5twiceIcET_S0_,@function
_Z5twiceIcET_S0_:
.Lfunc_begin13:
	.loc	1 62 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	stb %i0, [%fp+-1]
.Ltmp26:
	.loc	1 63 10 prologue_end
	ldsb [%fp+-1], %i0
	.loc	1 63 12 is_stmt 0
	add %i0, %i0, %i0
	.loc	1 63 3
	sll %i0, 24, %i0
	sra %i0, 24, %i0
	ret
	restore
.Ltmp27:
.Lfunc_end13:
	.size	_Z5twiceIcET_S0_, .Lfunc_end13-_Z5twiceIcET_S0_
	.cfi_endproc

	.section	.text._ZNK5StackIiLi3EE4peekEv,#alloc,#execinstr
	.weak	_ZNK5StackIiLi3EE4peekEv
	.p2align	2
	.type	_ZNK5StackIiLi3EE4peekEv,@function
_ZNK5StackIiLi3EE4peekEv:
.Lfunc_begin14:
	.loc	1 58 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i1
.Ltmp28:
	.loc	1 58 33 prologue_end
	ld [%i1+12], %i0
	.loc	1 58 37 is_stmt 0
	sll %i0, 2, %i0
	.loc	1 58 27
	add %i0, %i1, %i0
	ld [%i0+-4], %i0
	.loc	1 58 20
	ret
	restore
.Ltmp29:
.Lfunc_end14:
	.size	_ZNK5StackIiLi3EE4peekEv, .Lfunc_end14-_ZNK5StackIiLi3EE4peekEv
	.cfi_endproc

	.section	.text._ZNK5StackIcLi2EE4peekEv,#alloc,#execinstr
	.weak	_ZNK5StackIcLi2EE4peekEv
	.p2align	2
	.type	_ZNK5StackIcLi2EE4peekEv,@function
_ZNK5StackIcLi2EE4peekEv:
.Lfunc_begin15:
	.loc	1 58 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i1
.Ltmp30:
	.loc	1 58 33 prologue_end
	ld [%i1+4], %i0
	.loc	1 58 27 is_stmt 0
	add %i0, %i1, %i0
	ldsb [%i0+-1], %i0
	.loc	1 58 20
	ret
	restore
.Ltmp31:
.Lfunc_end15:
	.size	_ZNK5StackIcLi2EE4peekEv, .Lfunc_end15-_ZNK5StackIcLi2EE4peekEv
	.cfi_endproc

	.section	.text._ZN6shapes4Base5totalEv,#alloc,#execinstr
	.weak	_ZN6shapes4Base5totalEv
	.p2align	2
	.type	_ZN6shapes4Base5totalEv,@function
_ZN6shapes4Base5totalEv:
.Lfunc_begin16:
	.loc	1 14 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp32:
	.loc	1 14 31 prologue_end
	sethi %hi(_ZN6shapes4Base5countE), %i0
	ld [%i0+%lo(_ZN6shapes4Base5countE)], %i0
	.loc	1 14 37 is_stmt 0
	smul %i0, 10, %i0
	.loc	1 14 24
	ret
	restore
.Ltmp33:
.Lfunc_end16:
	.size	_ZN6shapes4Base5totalEv, .Lfunc_end16-_ZN6shapes4Base5totalEv
	.cfi_endproc

	.section	.text._ZNK6shapes4Base6scaledEi,#alloc,#execinstr
	.weak	_ZNK6shapes4Base6scaledEi
	.p2align	2
	.type	_ZNK6shapes4Base6scaledEi,@function
_ZNK6shapes4Base6scaledEi:
.Lfunc_begin17:
	.loc	1 12 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %o0
.Ltmp34:
	.loc	1 12 44 prologue_end
	ld [%o0], %i0
	ld [%i0], %i0
	call %i0
	nop
	.loc	1 12 53 is_stmt 0
	ld [%fp+-8], %i0
	.loc	1 12 51
	smul %o0, %i0, %i0
	.loc	1 12 37
	ret
	restore
.Ltmp35:
.Lfunc_end17:
	.size	_ZNK6shapes4Base6scaledEi, .Lfunc_end17-_ZNK6shapes4Base6scaledEi
	.cfi_endproc

	.section	.text._ZNK6shapes6Square4areaEv,#alloc,#execinstr
	.weak	_ZNK6shapes6Square4areaEv
	.p2align	2
	.type	_ZNK6shapes6Square4areaEv,@function
_ZNK6shapes6Square4areaEv:
.Lfunc_begin18:
	.loc	1 21 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp36:
	.loc	1 21 38 prologue_end
	ld [%i0+8], %i0
	.loc	1 21 43 is_stmt 0
	smul %i0, %i0, %i0
	.loc	1 21 31
	ret
	restore
.Ltmp37:
.Lfunc_end18:
	.size	_ZNK6shapes6Square4areaEv, .Lfunc_end18-_ZNK6shapes6Square4areaEv
	.cfi_endproc

	.section	.text._ZThn8_NK4Both5rightEv,#alloc,#execinstr
	.weak	_ZThn8_NK4Both5rightEv
	.p2align	2
	.type	_ZThn8_NK4Both5rightEv,@function
_ZThn8_NK4Both5rightEv:
.Lfunc_begin19:
	.loc	1 0 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp38:
	ld [%fp+-4], %i0
	call _ZNK4Both5rightEv
	add %i0, -8, %o0
	ret
	restore %g0, %o0, %o0
.Ltmp39:
.Lfunc_end19:
	.size	_ZThn8_NK4Both5rightEv, .Lfunc_end19-_ZThn8_NK4Both5rightEv
	.cfi_endproc

	.section	.text._ZNK5Right4bothEv,#alloc,#execinstr
	.weak	_ZNK5Right4bothEv
	.p2align	2
	.type	_ZNK5Right4bothEv,@function
_ZNK5Right4bothEv:
.Lfunc_begin20:
	.loc	1 32 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp40:
	.loc	1 32 37 prologue_end
	ld [%i0+4], %i0
	.loc	1 32 39 is_stmt 0
	sll %i0, 1, %i0
	.loc	1 32 30
	ret
	restore
.Ltmp41:
.Lfunc_end20:
	.size	_ZNK5Right4bothEv, .Lfunc_end20-_ZNK5Right4bothEv
	.cfi_endproc

	.section	.text._ZN5VBaseC2Ev,#alloc,#execinstr
	.weak	_ZN5VBaseC2Ev
	.p2align	2
	.type	_ZN5VBaseC2Ev,@function
_ZN5VBaseC2Ev:
.Lfunc_begin21:
	.loc	1 39 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
	mov	10, %i1
.Ltmp42:
	.loc	1 40 7 prologue_end
	st %i1, [%i0]
	.loc	1 39 8
	ret
	restore
.Ltmp43:
.Lfunc_end21:
	.size	_ZN5VBaseC2Ev, .Lfunc_end21-_ZN5VBaseC2Ev
	.cfi_endproc

	.section	.text._ZN5VLeftC2Ev,#alloc,#execinstr
	.weak	_ZN5VLeftC2Ev
	.p2align	2
	.type	_ZN5VLeftC2Ev,@function
_ZN5VLeftC2Ev:
.Lfunc_begin22:
	.loc	1 42 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i0
	ld [%fp+-8], %i1
.Ltmp44:
	.loc	1 42 8 prologue_end
	ld [%i1], %i1
	st %i1, [%i0]
	mov	11, %i1
	.loc	1 43 7
	st %i1, [%i0+4]
	.loc	1 42 8
	ret
	restore
.Ltmp45:
.Lfunc_end22:
	.size	_ZN5VLeftC2Ev, .Lfunc_end22-_ZN5VLeftC2Ev
	.cfi_endproc

	.section	.text._ZN6VRightC2Ev,#alloc,#execinstr
	.weak	_ZN6VRightC2Ev
	.p2align	2
	.type	_ZN6VRightC2Ev,@function
_ZN6VRightC2Ev:
.Lfunc_begin23:
	.loc	1 45 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	ld [%fp+-4], %i0
	ld [%fp+-8], %i1
.Ltmp46:
	.loc	1 45 8 prologue_end
	ld [%i1], %i1
	st %i1, [%i0]
	mov	12, %i1
	.loc	1 46 7
	st %i1, [%i0+4]
	.loc	1 45 8
	ret
	restore
.Ltmp47:
.Lfunc_end23:
	.size	_ZN6VRightC2Ev, .Lfunc_end23-_ZN6VRightC2Ev
	.cfi_endproc

	.text
	.p2align	2
	.type	_GLOBAL__sub_I_classes.cc,@function
_GLOBAL__sub_I_classes.cc:
.Lfunc_begin24:
	.loc	1 0 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp48:
	call __cxx_global_var_init
	nop
	ret
	restore
.Ltmp49:
.Lfunc_end24:
	.size	_GLOBAL__sub_I_classes.cc, .Lfunc_end24-_GLOBAL__sub_I_classes.cc
	.cfi_endproc

	.type	_ZN6shapes4Base5countE,@object
	.data
	.globl	_ZN6shapes4Base5countE
	.p2align	2
_ZN6shapes4Base5countE:
	.word	3
	.size	_ZN6shapes4Base5countE, 4

	.type	_ZN5outer5inner8g_nestedE,@object
	.globl	_ZN5outer5inner8g_nestedE
	.p2align	2
_ZN5outer5inner8g_nestedE:
	.word	5
	.size	_ZN5outer5inner8g_nestedE, 4

	.type	_ZTVN6shapes4BaseE,@object
	.section	.rodata._ZTVN6shapes4BaseE,#alloc
	.weak	_ZTVN6shapes4BaseE
	.p2align	2
_ZTVN6shapes4BaseE:
	.word	0
	.word	0
	.word	_ZNK6shapes4Base4areaEv
	.word	_ZNK6shapes4Base6scaledEi
	.size	_ZTVN6shapes4BaseE, 16

	.type	g_base,@object
	.data
	.globl	g_base
	.p2align	2
g_base:
	.word	_ZTVN6shapes4BaseE+8
	.word	1
	.size	g_base, 8

	.type	_ZTVN6shapes6SquareE,@object
	.section	.rodata._ZTVN6shapes6SquareE,#alloc
	.weak	_ZTVN6shapes6SquareE
	.p2align	2
_ZTVN6shapes6SquareE:
	.word	0
	.word	0
	.word	_ZNK6shapes6Square4areaEv
	.word	_ZNK6shapes4Base6scaledEi
	.size	_ZTVN6shapes6SquareE, 16

	.type	g_square,@object
	.data
	.globl	g_square
	.p2align	2
g_square:
	.word	_ZTVN6shapes6SquareE+8
	.word	2
	.word	4
	.size	g_square, 12

	.type	_ZTV4Both,@object
	.section	.rodata._ZTV4Both,#alloc
	.weak	_ZTV4Both
	.p2align	2
_ZTV4Both:
	.word	0
	.word	0
	.word	_ZNK4Left4leftEv
	.word	_ZNK4Both5rightEv
	.word	4294967288
	.word	0
	.word	_ZThn8_NK4Both5rightEv
	.word	_ZNK5Right4bothEv
	.size	_ZTV4Both, 32

	.type	obj,@object
	.data
	.globl	obj
	.p2align	2
obj:
	.word	_ZTV4Both+8
	.word	1
	.word	_ZTV4Both+24
	.word	2
	.word	3
	.size	obj, 20

	.type	g_diamond,@object
	.section	.bss,#alloc,#write
	.globl	g_diamond
	.p2align	2
g_diamond:
	.skip	24
	.size	g_diamond, 24

	.type	g_int_stack,@object
	.data
	.globl	g_int_stack
	.p2align	2
g_int_stack:
	.word	7
	.word	8
	.word	9
	.word	3
	.size	g_int_stack, 16

	.type	g_char_stack,@object
	.globl	g_char_stack
	.p2align	2
g_char_stack:
	.ascii	"xy"
	.skip	2
	.word	1
	.size	g_char_stack, 8

	.type	g_ref,@object
	.section	.rodata,#alloc
	.globl	g_ref
	.p2align	2
g_ref:
	.word	_ZN5outer5inner8g_nestedE
	.size	g_ref, 4

	.type	g_base_ref,@object
	.globl	g_base_ref
	.p2align	2
g_base_ref:
	.word	g_square
	.size	g_base_ref, 4

	.type	g_member_ptr,@object
	.data
	.globl	g_member_ptr
	.p2align	2
g_member_ptr:
	.word	8
	.size	g_member_ptr, 4

	.type	g_method_ptr,@object
	.globl	g_method_ptr
	.p2align	2
g_method_ptr:
	.word	_ZNK6shapes4Base3getEv
	.word	0
	.size	g_method_ptr, 8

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
	.asciz	"A"
	.size	.L.str, 2

	.type	_ZN12_GLOBAL__N_18g_hiddenE,@object
	.data
	.p2align	2
_ZN12_GLOBAL__N_18g_hiddenE:
	.word	6
	.size	_ZN12_GLOBAL__N_18g_hiddenE, 4

	.type	.L.str.1,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.1:
	.asciz	"classes ok"
	.size	.L.str.1, 11

	.type	.L.str.2,@object
.L.str.2:
	.asciz	"classes wrong"
	.size	.L.str.2, 14

	.type	_ZTV7Diamond,@object
	.section	.rodata._ZTV7Diamond,#alloc
	.weak	_ZTV7Diamond
	.p2align	2
_ZTV7Diamond:
	.word	20
	.word	0
	.word	0
	.word	12
	.word	4294967288
	.word	0
	.size	_ZTV7Diamond, 24

	.type	_ZTT7Diamond,@object
	.section	.rodata._ZTT7Diamond,#alloc
	.weak	_ZTT7Diamond
	.p2align	2
_ZTT7Diamond:
	.word	_ZTV7Diamond+12
	.word	_ZTC7Diamond0_5VLeft+12
	.word	_ZTC7Diamond8_6VRight+12
	.word	_ZTV7Diamond+24
	.size	_ZTT7Diamond, 16

	.type	_ZTC7Diamond0_5VLeft,@object
	.section	.rodata._ZTC7Diamond0_5VLeft,#alloc
	.weak	_ZTC7Diamond0_5VLeft
	.p2align	2
_ZTC7Diamond0_5VLeft:
	.word	20
	.word	0
	.word	0
	.size	_ZTC7Diamond0_5VLeft, 12

	.type	_ZTC7Diamond8_6VRight,@object
	.section	.rodata._ZTC7Diamond8_6VRight,#alloc
	.weak	_ZTC7Diamond8_6VRight
	.p2align	2
_ZTC7Diamond8_6VRight:
	.word	12
	.word	0
	.word	0
	.size	_ZTC7Diamond8_6VRight, 12

	.section	.init_array,#alloc,#write
	.p2align	2
	.word	_GLOBAL__sub_I_classes.cc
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
	.byte	57
	.byte	1
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	3
	.byte	52
	.byte	0
	.byte	71
	.byte	19
	.byte	2
	.byte	24
	.byte	110
	.byte	14
	.byte	0
	.byte	0
	.byte	4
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
	.byte	5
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
	.byte	6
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
	.byte	7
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
	.byte	63
	.byte	25
	.byte	60
	.byte	25
	.byte	0
	.byte	0
	.byte	8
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
	.byte	9
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	10
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	11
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
	.byte	12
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
	.byte	13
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
	.byte	14
	.byte	28
	.byte	0
	.byte	73
	.byte	19
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	15
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	16
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	17
	.byte	21
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	18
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
	.byte	19
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	20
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
	.byte	110
	.byte	14
	.byte	0
	.byte	0
	.byte	21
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
	.byte	22
	.byte	19
	.byte	1
	.byte	3
	.byte	14
	.byte	60
	.byte	25
	.byte	0
	.byte	0
	.byte	23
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
	.byte	24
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
	.byte	25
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
	.byte	26
	.byte	15
	.byte	0
	.byte	0
	.byte	0
	.byte	27
	.byte	47
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	28
	.byte	48
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	28
	.byte	13
	.byte	0
	.byte	0
	.byte	29
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	30
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	31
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
	.byte	32
	.byte	16
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	33
	.byte	31
	.byte	0
	.byte	73
	.byte	19
	.byte	29
	.byte	19
	.byte	0
	.byte	0
	.byte	34
	.byte	21
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	35
	.byte	57
	.byte	1
	.byte	0
	.byte	0
	.byte	36
	.byte	52
	.byte	0
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	2
	.byte	24
	.byte	110
	.byte	14
	.byte	0
	.byte	0
	.byte	37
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
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	38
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
	.byte	39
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
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	40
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
	.byte	41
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
	.byte	42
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
	.byte	43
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
	.byte	44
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
	.byte	45
	.byte	46
	.byte	1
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
	.byte	46
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	47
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
	.byte	48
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
	.byte	49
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
	.byte	52
	.byte	25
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
	.byte	3
	.word	93
	.byte	5
	.byte	3
	.word	_ZN6shapes4Base5countE
	.word	.Linfo_string18
	.byte	4
	.word	58
	.byte	4
	.word	.Linfo_string9
	.byte	8
	.byte	1
	.byte	7
	.byte	5
	.word	.Linfo_string4
	.word	307
	.byte	0

	.byte	6
	.word	.Linfo_string7
	.word	326
	.byte	1
	.byte	8
	.byte	4
	.byte	7
	.word	.Linfo_string8
	.word	326
	.byte	1
	.byte	9


	.byte	8
	.word	.Linfo_string9
	.byte	1
	.byte	10


	.byte	9
	.word	333

	.byte	10
	.word	326
	.byte	0
	.byte	11
	.word	.Linfo_string10
	.word	.Linfo_string11
	.byte	1
	.byte	11
	.word	326
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	58
	.byte	9
	.word	338

	.byte	0
	.byte	11
	.word	.Linfo_string12
	.word	.Linfo_string13
	.byte	1
	.byte	12
	.word	326
	.byte	1
	.byte	2
	.byte	16
	.byte	1


	.word	58
	.byte	9
	.word	338

	.byte	10
	.word	326
	.byte	0
	.byte	12
	.word	.Linfo_string14
	.word	.Linfo_string15
	.byte	1
	.byte	13
	.word	326


	.byte	9
	.word	338

	.byte	0
	.byte	13
	.word	.Linfo_string16
	.word	.Linfo_string17
	.byte	1
	.byte	14
	.word	326


	.byte	0
	.byte	4
	.word	58
	.byte	4
	.word	.Linfo_string26
	.byte	12
	.byte	1
	.byte	18
	.byte	14
	.word	58
	.byte	0
	.byte	6
	.word	.Linfo_string25
	.word	326
	.byte	1
	.byte	19
	.byte	8
	.byte	8
	.word	.Linfo_string26
	.byte	1
	.byte	20


	.byte	9
	.word	415

	.byte	10
	.word	326
	.byte	10
	.word	326
	.byte	0
	.byte	11
	.word	.Linfo_string27
	.word	.Linfo_string11
	.byte	1
	.byte	21
	.word	326
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	222
	.byte	9
	.word	420

	.byte	0
	.byte	0
	.byte	0
	.byte	15
	.word	312
	.byte	16
	.word	321
	.word	.Linfo_string6
	.byte	17
	.word	326
	.byte	18
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	15
	.word	58
	.byte	15
	.word	343
	.byte	19
	.word	58
	.byte	2
	.word	.Linfo_string19
	.byte	2
	.word	.Linfo_string20
	.byte	20
	.word	.Linfo_string21
	.word	326

	.byte	1
	.byte	73
	.byte	5
	.byte	3
	.word	_ZN5outer5inner8g_nestedE
	.word	.Linfo_string22
	.byte	0
	.byte	0
	.byte	21
	.word	.Linfo_string23
	.word	58

	.byte	1
	.byte	80
	.byte	5
	.byte	3
	.word	g_base
	.byte	21
	.word	.Linfo_string24
	.word	222

	.byte	1
	.byte	81
	.byte	5
	.byte	3
	.word	g_square
	.byte	15
	.word	222
	.byte	15
	.word	425
	.byte	19
	.word	222
	.byte	21
	.word	.Linfo_string28
	.word	447

	.byte	1
	.byte	82
	.byte	5
	.byte	3
	.word	obj
	.byte	4
	.word	514
	.byte	4
	.word	.Linfo_string34
	.byte	20
	.byte	1
	.byte	34
	.byte	14
	.word	514
	.byte	0
	.byte	14
	.word	549
	.byte	8
	.byte	6
	.word	.Linfo_string31
	.word	326
	.byte	1
	.byte	35
	.byte	16
	.byte	11
	.word	.Linfo_string32
	.word	.Linfo_string33
	.byte	1
	.byte	36
	.word	326
	.byte	1
	.byte	2
	.byte	16
	.byte	1


	.word	447
	.byte	9
	.word	584

	.byte	0
	.byte	0
	.byte	22
	.word	.Linfo_string29

	.byte	11
	.word	.Linfo_string69
	.word	.Linfo_string70
	.byte	1
	.byte	27
	.word	326
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	514
	.byte	9
	.word	1640

	.byte	0
	.byte	0
	.byte	22
	.word	.Linfo_string30

	.byte	11
	.word	.Linfo_string71
	.word	.Linfo_string72
	.byte	1
	.byte	32
	.word	326
	.byte	1
	.byte	2
	.byte	16
	.byte	1


	.word	549
	.byte	9
	.word	1954

	.byte	0
	.byte	0
	.byte	15
	.word	589
	.byte	19
	.word	447
	.byte	21
	.word	.Linfo_string35
	.word	611

	.byte	1
	.byte	83
	.byte	5
	.byte	3
	.word	g_diamond
	.byte	4
	.word	686
	.byte	4
	.word	.Linfo_string48
	.byte	24
	.byte	1
	.byte	48
	.byte	14
	.word	686
	.byte	0
	.byte	14
	.word	780
	.byte	8
	.byte	6
	.word	.Linfo_string44
	.word	326
	.byte	1
	.byte	49
	.byte	16
	.byte	12
	.word	.Linfo_string45
	.word	.Linfo_string46
	.byte	1
	.byte	51
	.word	841


	.byte	10
	.word	842
	.byte	10
	.word	841
	.byte	0
	.byte	23
	.word	.Linfo_string48



	.byte	9
	.word	1425

	.byte	0
	.byte	0
	.byte	4
	.word	686
	.byte	4
	.word	.Linfo_string40
	.byte	12
	.byte	1
	.byte	42
	.byte	24
	.word	747
	.byte	7
	.byte	18
	.byte	6
	.byte	16
	.byte	12
	.byte	28
	.byte	6
	.byte	34
	.byte	1
	.byte	5
	.word	.Linfo_string38
	.word	307
	.byte	0

	.byte	6
	.word	.Linfo_string39
	.word	326
	.byte	1
	.byte	43
	.byte	4
	.byte	23
	.word	.Linfo_string40



	.byte	9
	.word	2039

	.byte	0
	.byte	0
	.byte	25
	.byte	5
	.word	.Linfo_string37
	.byte	4
	.byte	1
	.byte	39
	.byte	6
	.word	.Linfo_string36
	.word	326
	.byte	1
	.byte	40
	.byte	0
	.byte	23
	.word	.Linfo_string37



	.byte	9
	.word	1996

	.byte	0
	.byte	0
	.byte	4
	.word	780
	.byte	4
	.word	.Linfo_string43
	.byte	12
	.byte	1
	.byte	45
	.byte	24
	.word	747
	.byte	7
	.byte	18
	.byte	6
	.byte	16
	.byte	12
	.byte	28
	.byte	6
	.byte	34
	.byte	1
	.byte	5
	.word	.Linfo_string41
	.word	307
	.byte	0

	.byte	6
	.word	.Linfo_string42
	.word	326
	.byte	1
	.byte	46
	.byte	4
	.byte	23
	.word	.Linfo_string43



	.byte	9
	.word	2094

	.byte	0
	.byte	0
	.byte	26
	.byte	18
	.word	.Linfo_string47
	.byte	7
	.byte	4
	.byte	21
	.word	.Linfo_string49
	.word	866

	.byte	1
	.byte	84
	.byte	5
	.byte	3
	.word	g_int_stack
	.byte	25
	.byte	5
	.word	.Linfo_string57
	.byte	16
	.byte	1
	.byte	55
	.byte	27
	.word	326
	.word	.Linfo_string50
	.byte	28
	.word	326
	.word	.Linfo_string51
	.byte	3
	.byte	6
	.word	.Linfo_string52
	.word	940
	.byte	1
	.byte	56
	.byte	0
	.byte	6
	.word	.Linfo_string54
	.word	326
	.byte	1
	.byte	57
	.byte	12
	.byte	12
	.word	.Linfo_string55
	.word	.Linfo_string56
	.byte	1
	.byte	58
	.word	326


	.byte	9
	.word	959

	.byte	0
	.byte	0
	.byte	29
	.word	326
	.byte	30
	.word	952
	.byte	3
	.byte	0
	.byte	31
	.word	.Linfo_string53
	.byte	8
	.byte	7
	.byte	15
	.word	964
	.byte	19
	.word	866
	.byte	21
	.word	.Linfo_string58
	.word	986

	.byte	1
	.byte	85
	.byte	5
	.byte	3
	.word	g_char_stack
	.byte	25
	.byte	5
	.word	.Linfo_string61
	.byte	8
	.byte	1
	.byte	55
	.byte	27
	.word	1060
	.word	.Linfo_string50
	.byte	28
	.word	326
	.word	.Linfo_string51
	.byte	2
	.byte	6
	.word	.Linfo_string52
	.word	1067
	.byte	1
	.byte	56
	.byte	0
	.byte	6
	.word	.Linfo_string54
	.word	326
	.byte	1
	.byte	57
	.byte	4
	.byte	12
	.word	.Linfo_string60
	.word	.Linfo_string56
	.byte	1
	.byte	58
	.word	1060


	.byte	9
	.word	1079

	.byte	0
	.byte	0
	.byte	18
	.word	.Linfo_string59
	.byte	6
	.byte	1
	.byte	29
	.word	1060
	.byte	30
	.word	952
	.byte	2
	.byte	0
	.byte	15
	.word	1084
	.byte	19
	.word	986
	.byte	21
	.word	.Linfo_string62
	.word	1106

	.byte	1
	.byte	86
	.byte	5
	.byte	3
	.word	g_ref
	.byte	32
	.word	326
	.byte	21
	.word	.Linfo_string63
	.word	1128

	.byte	1
	.byte	87
	.byte	5
	.byte	3
	.word	g_base_ref
	.byte	32
	.word	343
	.byte	21
	.word	.Linfo_string64
	.word	1150

	.byte	1
	.byte	88
	.byte	5
	.byte	3
	.word	g_member_ptr
	.byte	33
	.word	326
	.word	222
	.byte	21
	.word	.Linfo_string65
	.word	1176

	.byte	1
	.byte	89
	.byte	5
	.byte	3
	.word	g_method_ptr
	.byte	33
	.word	1185
	.word	58
	.byte	34
	.word	326
	.byte	9
	.word	338

	.byte	0
	.byte	21
	.word	.Linfo_string66
	.word	326

	.byte	1
	.byte	90
	.byte	5
	.byte	3
	.word	g_sum
	.byte	35
	.byte	36
	.word	.Linfo_string67
	.word	326
	.byte	1
	.byte	77
	.byte	5
	.byte	3
	.word	_ZN12_GLOBAL__N_18g_hiddenE
	.word	.Linfo_string68
	.byte	0
	.byte	37
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string73
	.word	.Linfo_string74
	.byte	1
	.byte	66
	.word	326

	.byte	38
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string90
	.byte	1
	.byte	66
	.word	326
	.byte	0
	.byte	37
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string75
	.word	.Linfo_string74
	.byte	1
	.byte	67
	.word	326

	.byte	38
	.byte	2
	.byte	145
	.byte	127
	.word	.Linfo_string91
	.byte	1
	.byte	67
	.word	1060
	.byte	0
	.byte	37
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string76
	.word	.Linfo_string74
	.byte	1
	.byte	68
	.word	326

	.byte	38
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string92
	.byte	1
	.byte	68
	.word	2164
	.byte	0
	.byte	37
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string77
	.word	.Linfo_string74
	.byte	1
	.byte	69
	.word	326

	.byte	38
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string90
	.byte	1
	.byte	69
	.word	326
	.byte	38
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string93
	.byte	1
	.byte	69
	.word	326
	.byte	0
	.byte	39
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string78

	.byte	15
	.word	611
	.byte	40
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	1455
	.byte	1
	.byte	48
	.word	.Linfo_string79
	.word	674
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2174

	.byte	0
	.byte	42
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	1487
	.word	185
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2179

	.byte	0
	.byte	43
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	.Linfo_string80
	.byte	1
	.byte	92
	.word	326

	.byte	44
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string95
	.byte	1
	.byte	94
	.word	326
	.byte	0
	.byte	45
	.word	.Lfunc_begin8
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110
	.word	648
	.byte	46
	.byte	2
	.byte	145
	.byte	124
	.byte	1
	.byte	51
	.word	842
	.byte	38
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string96
	.byte	1
	.byte	51
	.word	841
	.byte	0
	.byte	42
	.word	.Lfunc_begin9
	.word	.Lfunc_end9-.Lfunc_begin9
	.byte	1
	.byte	110
	.word	1595
	.word	122
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2179

	.byte	0
	.byte	42
	.word	.Lfunc_begin10
	.word	.Lfunc_end10-.Lfunc_begin10
	.byte	1
	.byte	110
	.word	1627
	.word	484
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2184

	.byte	0
	.byte	15
	.word	1645
	.byte	19
	.word	514
	.byte	42
	.word	.Lfunc_begin11
	.word	.Lfunc_end11-.Lfunc_begin11
	.byte	1
	.byte	110
	.word	1669
	.word	519
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2189

	.byte	0
	.byte	37
	.word	.Lfunc_begin12
	.word	.Lfunc_end12-.Lfunc_begin12
	.byte	1
	.byte	110
	.word	.Linfo_string81
	.word	.Linfo_string82
	.byte	1
	.byte	62
	.word	326

	.byte	38
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string90
	.byte	1
	.byte	62
	.word	326
	.byte	27
	.word	326
	.word	.Linfo_string50
	.byte	0
	.byte	37
	.word	.Lfunc_begin13
	.word	.Lfunc_end13-.Lfunc_begin13
	.byte	1
	.byte	110
	.word	.Linfo_string83
	.word	.Linfo_string84
	.byte	1
	.byte	62
	.word	1060

	.byte	38
	.byte	2
	.byte	145
	.byte	127
	.word	.Linfo_string90
	.byte	1
	.byte	62
	.word	1060
	.byte	27
	.word	1060
	.word	.Linfo_string50
	.byte	0
	.byte	42
	.word	.Lfunc_begin14
	.word	.Lfunc_end14-.Lfunc_begin14
	.byte	1
	.byte	110
	.word	1799
	.word	918
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2194

	.byte	0
	.byte	42
	.word	.Lfunc_begin15
	.word	.Lfunc_end15-.Lfunc_begin15
	.byte	1
	.byte	110
	.word	1831
	.word	1038
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2199

	.byte	0
	.byte	47
	.word	.Lfunc_begin16
	.word	.Lfunc_end16-.Lfunc_begin16
	.byte	1
	.byte	110
	.word	206
	.byte	42
	.word	.Lfunc_begin17
	.word	.Lfunc_end17-.Lfunc_begin17
	.byte	1
	.byte	110
	.word	1878
	.word	151
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2179

	.byte	38
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string97
	.byte	1
	.byte	12
	.word	326
	.byte	0
	.byte	42
	.word	.Lfunc_begin18
	.word	.Lfunc_end18-.Lfunc_begin18
	.byte	1
	.byte	110
	.word	1924
	.word	276
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2204

	.byte	0
	.byte	48
	.word	.Lfunc_begin19
	.word	.Lfunc_end19-.Lfunc_begin19
	.byte	1
	.byte	110
	.word	.Linfo_string85
	.byte	1
	.byte	36


	.byte	15
	.word	1959
	.byte	19
	.word	549
	.byte	42
	.word	.Lfunc_begin20
	.word	.Lfunc_end20-.Lfunc_begin20
	.byte	1
	.byte	110
	.word	1983
	.word	554
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2209

	.byte	0
	.byte	15
	.word	747
	.byte	40
	.word	.Lfunc_begin21
	.word	.Lfunc_end21-.Lfunc_begin21
	.byte	1
	.byte	110
	.word	2026
	.byte	1
	.byte	39
	.word	.Linfo_string86
	.word	768
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2214

	.byte	0
	.byte	15
	.word	686
	.byte	40
	.word	.Lfunc_begin22
	.word	.Lfunc_end22-.Lfunc_begin22
	.byte	1
	.byte	110
	.word	2069
	.byte	1
	.byte	42
	.word	.Linfo_string87
	.word	735
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2219

	.byte	41
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string98
	.word	2224

	.byte	0
	.byte	15
	.word	780
	.byte	40
	.word	.Lfunc_begin23
	.word	.Lfunc_end23-.Lfunc_begin23
	.byte	1
	.byte	110
	.word	2124
	.byte	1
	.byte	45
	.word	.Linfo_string88
	.word	829
	.byte	41
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string94
	.word	2229

	.byte	41
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string98
	.word	2224

	.byte	0
	.byte	49
	.word	.Lfunc_begin24
	.word	.Lfunc_end24-.Lfunc_begin24
	.byte	1
	.byte	110
	.word	.Linfo_string89

	.byte	15
	.word	2169
	.byte	19
	.word	1060
	.byte	15
	.word	611
	.byte	15
	.word	343
	.byte	15
	.word	589
	.byte	15
	.word	1645
	.byte	15
	.word	964
	.byte	15
	.word	1084
	.byte	15
	.word	425
	.byte	15
	.word	1959
	.byte	15
	.word	747
	.byte	15
	.word	686
	.byte	15
	.word	841
	.byte	15
	.word	780
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Lfunc_begin0
	.word	.Lfunc_end4
	.word	.Lfunc_begin7
	.word	.Lfunc_end7
	.word	.Lfunc_begin24
	.word	.Lfunc_end24
	.word	.Lfunc_begin5
	.word	.Lfunc_end5
	.word	.Lfunc_begin6
	.word	.Lfunc_end6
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
	.word	.Lfunc_begin13
	.word	.Lfunc_end13
	.word	.Lfunc_begin14
	.word	.Lfunc_end14
	.word	.Lfunc_begin15
	.word	.Lfunc_end15
	.word	.Lfunc_begin16
	.word	.Lfunc_end16
	.word	.Lfunc_begin17
	.word	.Lfunc_end17
	.word	.Lfunc_begin18
	.word	.Lfunc_end18
	.word	.Lfunc_begin19
	.word	.Lfunc_end19
	.word	.Lfunc_begin20
	.word	.Lfunc_end20
	.word	.Lfunc_begin21
	.word	.Lfunc_end21
	.word	.Lfunc_begin22
	.word	.Lfunc_end22
	.word	.Lfunc_begin23
	.word	.Lfunc_end23
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"classes.cc"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"shapes"
.Linfo_string4:
	.asciz	"_vptr$Base"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"__vtbl_ptr_type"
.Linfo_string7:
	.asciz	"id"
.Linfo_string8:
	.asciz	"count"
.Linfo_string9:
	.asciz	"Base"
.Linfo_string10:
	.asciz	"_ZNK6shapes4Base4areaEv"
.Linfo_string11:
	.asciz	"area"
.Linfo_string12:
	.asciz	"_ZNK6shapes4Base6scaledEi"
.Linfo_string13:
	.asciz	"scaled"
.Linfo_string14:
	.asciz	"_ZNK6shapes4Base3getEv"
.Linfo_string15:
	.asciz	"get"
.Linfo_string16:
	.asciz	"_ZN6shapes4Base5totalEv"
.Linfo_string17:
	.asciz	"total"
.Linfo_string18:
	.asciz	"_ZN6shapes4Base5countE"
.Linfo_string19:
	.asciz	"outer"
.Linfo_string20:
	.asciz	"inner"
.Linfo_string21:
	.asciz	"g_nested"
.Linfo_string22:
	.asciz	"_ZN5outer5inner8g_nestedE"
.Linfo_string23:
	.asciz	"g_base"
.Linfo_string24:
	.asciz	"g_square"
.Linfo_string25:
	.asciz	"side"
.Linfo_string26:
	.asciz	"Square"
.Linfo_string27:
	.asciz	"_ZNK6shapes6Square4areaEv"
.Linfo_string28:
	.asciz	"obj"
.Linfo_string29:
	.asciz	"Left"
.Linfo_string30:
	.asciz	"Right"
.Linfo_string31:
	.asciz	"b"
.Linfo_string32:
	.asciz	"_ZNK4Both5rightEv"
.Linfo_string33:
	.asciz	"right"
.Linfo_string34:
	.asciz	"Both"
.Linfo_string35:
	.asciz	"g_diamond"
.Linfo_string36:
	.asciz	"v"
.Linfo_string37:
	.asciz	"VBase"
.Linfo_string38:
	.asciz	"_vptr$VLeft"
.Linfo_string39:
	.asciz	"vl"
.Linfo_string40:
	.asciz	"VLeft"
.Linfo_string41:
	.asciz	"_vptr$VRight"
.Linfo_string42:
	.asciz	"vr"
.Linfo_string43:
	.asciz	"VRight"
.Linfo_string44:
	.asciz	"d"
.Linfo_string45:
	.asciz	"_ZN7DiamondnwEjPv"
.Linfo_string46:
	.asciz	"operator new"
.Linfo_string47:
	.asciz	"unsigned int"
.Linfo_string48:
	.asciz	"Diamond"
.Linfo_string49:
	.asciz	"g_int_stack"
.Linfo_string50:
	.asciz	"T"
.Linfo_string51:
	.asciz	"N"
.Linfo_string52:
	.asciz	"items"
.Linfo_string53:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string54:
	.asciz	"top"
.Linfo_string55:
	.asciz	"_ZNK5StackIiLi3EE4peekEv"
.Linfo_string56:
	.asciz	"peek"
.Linfo_string57:
	.asciz	"Stack<int, 3>"
.Linfo_string58:
	.asciz	"g_char_stack"
.Linfo_string59:
	.asciz	"char"
.Linfo_string60:
	.asciz	"_ZNK5StackIcLi2EE4peekEv"
.Linfo_string61:
	.asciz	"Stack<char, 2>"
.Linfo_string62:
	.asciz	"g_ref"
.Linfo_string63:
	.asciz	"g_base_ref"
.Linfo_string64:
	.asciz	"g_member_ptr"
.Linfo_string65:
	.asciz	"g_method_ptr"
.Linfo_string66:
	.asciz	"g_sum"
.Linfo_string67:
	.asciz	"g_hidden"
.Linfo_string68:
	.asciz	"_ZN12_GLOBAL__N_18g_hiddenE"
.Linfo_string69:
	.asciz	"_ZNK4Left4leftEv"
.Linfo_string70:
	.asciz	"left"
.Linfo_string71:
	.asciz	"_ZNK5Right4bothEv"
.Linfo_string72:
	.asciz	"both"
.Linfo_string73:
	.asciz	"_Z4overi"
.Linfo_string74:
	.asciz	"over"
.Linfo_string75:
	.asciz	"_Z4overc"
.Linfo_string76:
	.asciz	"_Z4overPKc"
.Linfo_string77:
	.asciz	"_Z4overii"
.Linfo_string78:
	.asciz	"__cxx_global_var_init"
.Linfo_string79:
	.asciz	"_ZN7DiamondC1Ev"
.Linfo_string80:
	.asciz	"main"
.Linfo_string81:
	.asciz	"_Z5twiceIiET_S0_"
.Linfo_string82:
	.asciz	"twice<int>"
.Linfo_string83:
	.asciz	"_Z5twiceIcET_S0_"
.Linfo_string84:
	.asciz	"twice<char>"
.Linfo_string85:
	.asciz	"_ZThn8_NK4Both5rightEv"
.Linfo_string86:
	.asciz	"_ZN5VBaseC2Ev"
.Linfo_string87:
	.asciz	"_ZN5VLeftC2Ev"
.Linfo_string88:
	.asciz	"_ZN6VRightC2Ev"
.Linfo_string89:
	.asciz	"_GLOBAL__sub_I_classes.cc"
.Linfo_string90:
	.asciz	"x"
.Linfo_string91:
	.asciz	"c"
.Linfo_string92:
	.asciz	"s"
.Linfo_string93:
	.asciz	"y"
.Linfo_string94:
	.asciz	"this"
.Linfo_string95:
	.asciz	"sum"
.Linfo_string96:
	.asciz	"where"
.Linfo_string97:
	.asciz	"k"
.Linfo_string98:
	.asciz	"vtt"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
