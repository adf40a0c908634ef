	.text
	.file	"devices.cc"
	.file	1 "/tmp/zfixtures/cxx/devices.cc"
	.globl	_ZN3hal5clampEiii
	.p2align	2
	.type	_ZN3hal5clampEiii,@function
_ZN3hal5clampEiii:
.Lfunc_begin0:
	.loc	1 43 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	st %i2, [%fp+-12]
.Ltmp0:
	.loc	1 43 43 prologue_end
	ld [%fp+-4], %i0
	.loc	1 43 47 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 43 43
	cmp %i0, %i1
	bge	.LBB0_2
	nop
	ba .LBB0_1
	nop
.LBB0_1:
	.loc	1 43 52
	ld [%fp+-8], %i0
	.loc	1 43 43
	ba .LBB0_6
	st %i0, [%fp+-16]
.LBB0_2:
	.loc	1 43 57
	ld [%fp+-4], %i0
	.loc	1 43 61
	ld [%fp+-12], %i1
	.loc	1 43 57
	cmp %i0, %i1
	ble	.LBB0_4
	nop
	ba .LBB0_3
	nop
.LBB0_3:
	.loc	1 43 66
	ld [%fp+-12], %i0
	.loc	1 43 57
	ba .LBB0_5
	st %i0, [%fp+-20]
.LBB0_4:
	.loc	1 43 71
	ld [%fp+-4], %i0
	.loc	1 43 57
	ba .LBB0_5
	st %i0, [%fp+-20]
.LBB0_5:
	ld [%fp+-20], %i0
	.loc	1 43 43
	ba .LBB0_6
	st %i0, [%fp+-16]
.LBB0_6:
	ld [%fp+-16], %i0
	.loc	1 43 36
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	_ZN3hal5clampEiii, .Lfunc_end0-_ZN3hal5clampEiii
	.cfi_endproc

	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI1_0:
	.word	2147483648
	.word	0
	.text
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 71 0 is_stmt 1
	.cfi_startproc
	save %sp, -136, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 72 7 prologue_end
	st %g0, [%fp+-4]
.Ltmp3:
	.loc	1 73 25
	sethi %hi(_ZN3hal4devsE), %i0
	add %i0, %lo(_ZN3hal4devsE), %i0
	st %i0, [%fp+-8]
	.loc	1 73 23 is_stmt 0
	st %i0, [%fp+-12]
	add %i0, 12, %i0
	ba .LBB1_1
	st %i0, [%fp+-16]
.LBB1_1:
	ld [%fp+-12], %i0
	ld [%fp+-16], %i1
	cmp %i0, %i1
	be	.LBB1_4
	nop
	ba .LBB1_2
	nop
.LBB1_2:
.Ltmp4:
	.loc	1 73 23
	ld [%fp+-12], %i0
	ld [%i0], %i0
	.loc	1 73 21
	st %i0, [%fp+-20]
	.loc	1 74 12 is_stmt 1
	ld [%fp+-20], %o0
	.loc	1 74 15 is_stmt 0
	ld [%o0], %i0
	ld [%i0], %i0
	call %i0
	nop
	.loc	1 74 24
	st %o0, [%fp+-24]
	ld [%fp+-20], %o0
	.loc	1 74 27
	ld [%o0], %i0
	ld [%i0+4], %i0
	call %i0
	nop
	mov	%o0, %i0
	.loc	1 74 22
	ld [%fp+-24], %o0
	add %o0, %i0, %i1
	.loc	1 74 9
	ld [%fp+-4], %i0
	add %i0, %i1, %i0
.Ltmp5:
	.loc	1 73 3 is_stmt 1
	ba .LBB1_3
	st %i0, [%fp+-4]
.LBB1_3:
	.loc	1 73 23 is_stmt 0
	ld [%fp+-12], %i0
	add %i0, 4, %i0
	ba .LBB1_1
	st %i0, [%fp+-12]
.Ltmp6:
.LBB1_4:
	.loc	1 75 18 is_stmt 1
	sethi %hi(_ZN2hw3regE), %i0
	call _ZNK2hw3Reg3getEv
	add %i0, %lo(_ZN2hw3regE), %o0
	.loc	1 75 37 is_stmt 0
	st %o0, [%fp+-32]
	sethi %hi(_ZN3app7g_countE), %i0
	ld [%i0+%lo(_ZN3app7g_countE)], %o0
	mov	%g0, %o1
	st %o1, [%fp+-36]
	.loc	1 75 26
	call _ZN3hal5clampEiii
	mov	3, %o2
	mov	%o0, %i0
	.loc	1 75 24
	ld [%fp+-32], %o0
	add %o0, %i0, %i0
	.loc	1 75 71
	sethi %hi(_ZN3app6g_ringE), %i1
	call _ZNK3app4RingIiLi2EE5frontEv
	add %i1, %lo(_ZN3app6g_ringE), %o0
	.loc	1 75 57
	add %i0, %o0, %i1
	.loc	1 75 7
	ld [%fp+-4], %i0
	add %i0, %i1, %i0
	st %i0, [%fp+-4]
	.loc	1 76 10 is_stmt 1
	sethi %hi(top_mode), %i0
	ld [%i0+%lo(top_mode)], %i1
	mov	1, %i0
	.loc	1 76 19 is_stmt 0
	cmp %i1, 1
	be	.LBB1_6
	st %i0, [%fp+-28]
	.loc	1 0 19
	ld [%fp+-36], %i0
	st %i0, [%fp+-28]
.LBB1_6:
	.loc	1 76 19
	ld [%fp+-28], %i1
	.loc	1 76 7
	ld [%fp+-4], %i0
	add %i0, %i1, %i0
	st %i0, [%fp+-4]
	.loc	1 77 13 is_stmt 1
	sethi %hi(g_real), %i0
	ldd [%i0+%lo(g_real)], %f0
	sethi %hi(.LCPI1_0), %i1
	ldd [%i1+%lo(.LCPI1_0)], %f2
	.loc	1 77 20 is_stmt 0
	fmuld %f0, %f2, %f0
	.loc	1 77 10
	std %f0, [%i0+%lo(g_real)]
	.loc	1 78 11 is_stmt 1
	ld [%fp+-4], %i1
	.loc	1 78 9 is_stmt 0
	sethi %hi(g_sum), %i0
	st %i1, [%i0+%lo(g_sum)]
	.loc	1 79 8 is_stmt 1
	ld [%fp+-4], %i1
	sethi %hi(.L.str.1), %i0
	add %i0, %lo(.L.str.1), %i0
	st %i0, [%fp+-44]
	sethi %hi(.L.str), %i0
	add %i0, %lo(.L.str), %i0
	cmp %i1, 130
	be	.LBB1_8
	st %i0, [%fp+-40]
	.loc	1 0 8 is_stmt 0
	ld [%fp+-44], %i0
	st %i0, [%fp+-40]
.LBB1_8:
	.loc	1 79 8
	ld [%fp+-36], %i0
	.loc	1 79 3
	call puts
	ld [%fp+-40], %o0
	.loc	1 80 3 is_stmt 1
	ret
	restore
.Ltmp7:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

	.section	.text._ZNK2hw3Reg3getEv,#alloc,#execinstr
	.weak	_ZNK2hw3Reg3getEv
	.p2align	2
	.type	_ZNK2hw3Reg3getEv,@function
_ZNK2hw3Reg3getEv:
.Lfunc_begin2:
	.loc	1 14 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp8:
	.loc	1 14 33 prologue_end
	ld [%i0], %i0
	.loc	1 14 41 is_stmt 0
	sethi %hi(_ZN2hw3Reg5countE), %i1
	ld [%i1+%lo(_ZN2hw3Reg5countE)], %i1
	.loc	1 14 26
	ret
	restore %i0, %i1, %o0
.Ltmp9:
.Lfunc_end2:
	.size	_ZNK2hw3Reg3getEv, .Lfunc_end2-_ZNK2hw3Reg3getEv
	.cfi_endproc

	.section	.text._ZNK3app4RingIiLi2EE5frontEv,#alloc,#execinstr
	.weak	_ZNK3app4RingIiLi2EE5frontEv
	.p2align	2
	.type	_ZNK3app4RingIiLi2EE5frontEv,@function
_ZNK3app4RingIiLi2EE5frontEv:
.Lfunc_begin3:
	.loc	1 56 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp10:
	.loc	1 56 34 prologue_end
	ld [%i0+8], %i1
	.loc	1 56 28 is_stmt 0
	sll %i1, 2, %i1
	ld [%i0+%i1], %i0
	.loc	1 56 21
	ret
	restore
.Ltmp11:
.Lfunc_end3:
	.size	_ZNK3app4RingIiLi2EE5frontEv, .Lfunc_end3-_ZNK3app4RingIiLi2EE5frontEv
	.cfi_endproc

	.section	.text._ZNK3hal6Device4kindEv,#alloc,#execinstr
	.weak	_ZNK3hal6Device4kindEv
	.p2align	2
	.type	_ZNK3hal6Device4kindEv,@function
_ZNK3hal6Device4kindEv:
.Lfunc_begin4:
	.loc	1 25 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp12:
	.loc	1 25 30 prologue_end
	ret
	restore %g0, %g0, %o0
.Ltmp13:
.Lfunc_end4:
	.size	_ZNK3hal6Device4kindEv, .Lfunc_end4-_ZNK3hal6Device4kindEv
	.cfi_endproc

	.section	.text._ZNK3hal6Device5powerEv,#alloc,#execinstr
	.weak	_ZNK3hal6Device5powerEv
	.p2align	2
	.type	_ZNK3hal6Device5powerEv,@function
_ZNK3hal6Device5powerEv:
.Lfunc_begin5:
	.loc	1 26 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp14:
	.loc	1 26 38 prologue_end
	ld [%i0+4], %i0
	.loc	1 26 41 is_stmt 0
	smul %i0, 10, %i0
	.loc	1 26 31
	ret
	restore
.Ltmp15:
.Lfunc_end5:
	.size	_ZNK3hal6Device5powerEv, .Lfunc_end5-_ZNK3hal6Device5powerEv
	.cfi_endproc

	.section	.text._ZNK3hal5Motor4kindEv,#alloc,#execinstr
	.weak	_ZNK3hal5Motor4kindEv
	.p2align	2
	.type	_ZNK3hal5Motor4kindEv,@function
_ZNK3hal5Motor4kindEv:
.Lfunc_begin6:
	.loc	1 33 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp16:
	.loc	1 33 31 prologue_end
	ret
	restore %g0, 1, %o0
.Ltmp17:
.Lfunc_end6:
	.size	_ZNK3hal5Motor4kindEv, .Lfunc_end6-_ZNK3hal5Motor4kindEv
	.cfi_endproc

	.section	.text._ZNK3hal7Stepper4kindEv,#alloc,#execinstr
	.weak	_ZNK3hal7Stepper4kindEv
	.p2align	2
	.type	_ZNK3hal7Stepper4kindEv,@function
_ZNK3hal7Stepper4kindEv:
.Lfunc_begin7:
	.loc	1 39 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp18:
	.loc	1 39 31 prologue_end
	ret
	restore %g0, 2, %o0
.Ltmp19:
.Lfunc_end7:
	.size	_ZNK3hal7Stepper4kindEv, .Lfunc_end7-_ZNK3hal7Stepper4kindEv
	.cfi_endproc

	.type	_ZN2hw3Reg5countE,@object
	.data
	.globl	_ZN2hw3Reg5countE
	.p2align	2
_ZN2hw3Reg5countE:
	.word	2
	.size	_ZN2hw3Reg5countE, 4

	.type	_ZN2hw3regE,@object
	.globl	_ZN2hw3regE
	.p2align	2
_ZN2hw3regE:
	.word	85
	.size	_ZN2hw3regE, 4

	.type	_ZN3hal6Device9instancesE,@object
	.globl	_ZN3hal6Device9instancesE
	.p2align	2
_ZN3hal6Device9instancesE:
	.word	3
	.size	_ZN3hal6Device9instancesE, 4

	.type	_ZN3hal8clock_hzE,@object
	.globl	_ZN3hal8clock_hzE
	.p2align	2
_ZN3hal8clock_hzE:
	.word	48000
	.size	_ZN3hal8clock_hzE, 4

	.type	_ZTVN3hal6DeviceE,@object
	.section	.rodata._ZTVN3hal6DeviceE,#alloc
	.weak	_ZTVN3hal6DeviceE
	.p2align	2
_ZTVN3hal6DeviceE:
	.word	0
	.word	0
	.word	_ZNK3hal6Device4kindEv
	.word	_ZNK3hal6Device5powerEv
	.size	_ZTVN3hal6DeviceE, 16

	.type	_ZN3hal5plainE,@object
	.data
	.globl	_ZN3hal5plainE
	.p2align	2
_ZN3hal5plainE:
	.word	_ZTVN3hal6DeviceE+8
	.word	0
	.size	_ZN3hal5plainE, 8

	.type	_ZTVN3hal5MotorE,@object
	.section	.rodata._ZTVN3hal5MotorE,#alloc
	.weak	_ZTVN3hal5MotorE
	.p2align	2
_ZTVN3hal5MotorE:
	.word	0
	.word	0
	.word	_ZNK3hal5Motor4kindEv
	.word	_ZNK3hal6Device5powerEv
	.size	_ZTVN3hal5MotorE, 16

	.type	_ZN3hal3fanE,@object
	.data
	.globl	_ZN3hal3fanE
	.p2align	2
_ZN3hal3fanE:
	.word	_ZTVN3hal5MotorE+8
	.word	1
	.word	1200
	.size	_ZN3hal3fanE, 12

	.type	_ZTVN3hal7StepperE,@object
	.section	.rodata._ZTVN3hal7StepperE,#alloc
	.weak	_ZTVN3hal7StepperE
	.p2align	2
_ZTVN3hal7StepperE:
	.word	0
	.word	0
	.word	_ZNK3hal7Stepper4kindEv
	.word	_ZNK3hal6Device5powerEv
	.size	_ZTVN3hal7StepperE, 16

	.type	_ZN3hal3armE,@object
	.data
	.globl	_ZN3hal3armE
	.p2align	2
_ZN3hal3armE:
	.word	_ZTVN3hal7StepperE+8
	.word	2
	.word	300
	.word	200
	.size	_ZN3hal3armE, 16

	.type	_ZN3hal4devsE,@object
	.globl	_ZN3hal4devsE
	.p2align	2
_ZN3hal4devsE:
	.word	_ZN3hal5plainE
	.word	_ZN3hal3armE
	.word	_ZN3hal3fanE
	.size	_ZN3hal4devsE, 12

	.type	_ZN3app6g_ringE,@object
	.globl	_ZN3app6g_ringE
	.p2align	2
_ZN3app6g_ringE:
	.word	5
	.word	6
	.word	1
	.size	_ZN3app6g_ringE, 12

	.type	_ZN3app7g_countE,@object
	.globl	_ZN3app7g_countE
	.p2align	2
_ZN3app7g_countE:
	.word	4
	.size	_ZN3app7g_countE, 4

	.type	_ZN3app7g_ratioE,@object
	.globl	_ZN3app7g_ratioE
	.p2align	3
_ZN3app7g_ratioE:
	.word	1071644672
	.word	0
	.size	_ZN3app7g_ratioE, 8

	.type	_ZN3app6g_modeE,@object
	.globl	_ZN3app6g_modeE
	.p2align	2
_ZN3app6g_modeE:
	.word	2
	.size	_ZN3app6g_modeE, 4

	.type	top_mode,@object
	.globl	top_mode
	.p2align	2
top_mode:
	.word	1
	.size	top_mode, 4

	.type	g_real,@object
	.globl	g_real
	.p2align	3
g_real:
	.word	1074003968
	.word	0
	.size	g_real, 8

	.type	g_negzero,@object
	.globl	g_negzero
	.p2align	3
g_negzero:
	.word	2147483648
	.word	0
	.size	g_negzero, 8

	.type	g_qnan,@object
	.globl	g_qnan
	.p2align	3
g_qnan:
	.word	2146959360
	.word	0
	.size	g_qnan, 8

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
	.asciz	"devices ok"
	.size	.L.str, 11

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"devices wrong"
	.size	.L.str.1, 14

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
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	56
	.byte	11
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
	.byte	63
	.byte	25
	.byte	60
	.byte	25
	.byte	0
	.byte	0
	.byte	7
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
	.byte	8
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	52
	.byte	25
	.byte	0
	.byte	0
	.byte	9
	.byte	5
	.byte	0
	.byte	73
	.byte	19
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
	.byte	60
	.byte	25
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	11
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
	.byte	12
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
	.byte	13
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	14
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	15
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
	.byte	16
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
	.byte	17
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
	.byte	18
	.byte	28
	.byte	0
	.byte	73
	.byte	19
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	19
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
	.byte	20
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
	.byte	21
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	22
	.byte	21
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	23
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	24
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	25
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
	.byte	26
	.byte	47
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	27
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
	.byte	28
	.byte	4
	.byte	1
	.byte	73
	.byte	19
	.byte	109
	.byte	25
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
	.byte	29
	.byte	40
	.byte	0
	.byte	3
	.byte	14
	.byte	28
	.byte	13
	.byte	0
	.byte	0
	.byte	30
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
	.byte	31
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
	.byte	32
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
	.byte	33
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	34
	.byte	52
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
	.byte	35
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
	.byte	36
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
	.byte	37
	.byte	16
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
	.half	33
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	0
	.word	.Ldebug_ranges0
	.byte	2
	.word	.Linfo_string3
	.byte	3
	.word	79
	.byte	5
	.byte	3
	.word	_ZN2hw3Reg5countE
	.word	.Linfo_string11
	.byte	4
	.byte	5
	.word	.Linfo_string8
	.byte	4
	.byte	1
	.byte	10
	.byte	5
	.word	.Linfo_string4
	.word	152
	.byte	1
	.byte	11
	.byte	0
	.byte	6
	.word	.Linfo_string6
	.word	159
	.byte	1
	.byte	12


	.byte	7
	.word	.Linfo_string8
	.byte	1
	.byte	13


	.byte	8
	.word	166

	.byte	9
	.word	152
	.byte	0
	.byte	10
	.word	.Linfo_string9
	.word	.Linfo_string10
	.byte	1
	.byte	14
	.word	152


	.byte	8
	.word	171

	.byte	0
	.byte	0
	.byte	11
	.word	.Linfo_string12
	.word	58

	.byte	1
	.byte	17
	.byte	5
	.byte	3
	.word	_ZN2hw3regE
	.word	.Linfo_string13
	.byte	0
	.byte	12
	.word	.Linfo_string5
	.byte	7
	.byte	4
	.byte	12
	.word	.Linfo_string7
	.byte	5
	.byte	4
	.byte	13
	.word	58
	.byte	13
	.word	176
	.byte	14
	.word	58
	.byte	2
	.word	.Linfo_string14
	.byte	3
	.word	236
	.byte	5
	.byte	3
	.word	_ZN3hal6Device9instancesE
	.word	.Linfo_string24
	.byte	15
	.word	201
	.byte	4
	.word	.Linfo_string19
	.byte	8
	.byte	1
	.byte	21
	.byte	16
	.word	.Linfo_string15
	.word	671
	.byte	0

	.byte	5
	.word	.Linfo_string17
	.word	159
	.byte	1
	.byte	22
	.byte	4
	.byte	6
	.word	.Linfo_string18
	.word	159
	.byte	1
	.byte	23


	.byte	7
	.word	.Linfo_string19
	.byte	1
	.byte	24


	.byte	8
	.word	690

	.byte	9
	.word	159
	.byte	0
	.byte	17
	.word	.Linfo_string20
	.word	.Linfo_string21
	.byte	1
	.byte	25
	.word	159
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	201
	.byte	8
	.word	695

	.byte	0
	.byte	17
	.word	.Linfo_string22
	.word	.Linfo_string23
	.byte	1
	.byte	26
	.word	159
	.byte	1
	.byte	2
	.byte	16
	.byte	1


	.word	201
	.byte	8
	.word	695

	.byte	0
	.byte	0
	.byte	11
	.word	.Linfo_string25
	.word	159

	.byte	1
	.byte	42
	.byte	5
	.byte	3
	.word	_ZN3hal8clock_hzE
	.word	.Linfo_string26
	.byte	11
	.word	.Linfo_string27
	.word	201

	.byte	1
	.byte	45
	.byte	5
	.byte	3
	.word	_ZN3hal5plainE
	.word	.Linfo_string28
	.byte	11
	.word	.Linfo_string29
	.word	387

	.byte	1
	.byte	46
	.byte	5
	.byte	3
	.word	_ZN3hal3fanE
	.word	.Linfo_string33
	.byte	15
	.word	201
	.byte	4
	.word	.Linfo_string31
	.byte	12
	.byte	1
	.byte	30
	.byte	18
	.word	201
	.byte	0
	.byte	5
	.word	.Linfo_string30
	.word	159
	.byte	1
	.byte	31
	.byte	8
	.byte	7
	.word	.Linfo_string31
	.byte	1
	.byte	32


	.byte	8
	.word	705

	.byte	9
	.word	159
	.byte	9
	.word	159
	.byte	0
	.byte	17
	.word	.Linfo_string32
	.word	.Linfo_string21
	.byte	1
	.byte	33
	.word	159
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	387
	.byte	8
	.word	710

	.byte	0
	.byte	0
	.byte	11
	.word	.Linfo_string34
	.word	492

	.byte	1
	.byte	47
	.byte	5
	.byte	3
	.word	_ZN3hal3armE
	.word	.Linfo_string38
	.byte	15
	.word	201
	.byte	4
	.word	.Linfo_string36
	.byte	16
	.byte	1
	.byte	36
	.byte	18
	.word	387
	.byte	0
	.byte	5
	.word	.Linfo_string35
	.word	159
	.byte	1
	.byte	37
	.byte	12
	.byte	7
	.word	.Linfo_string36
	.byte	1
	.byte	38


	.byte	8
	.word	720

	.byte	9
	.word	159
	.byte	9
	.word	159
	.byte	9
	.word	159
	.byte	0
	.byte	17
	.word	.Linfo_string37
	.word	.Linfo_string21
	.byte	1
	.byte	39
	.word	159
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	492
	.byte	8
	.word	725

	.byte	0
	.byte	0
	.byte	11
	.word	.Linfo_string39
	.word	735

	.byte	1
	.byte	48
	.byte	5
	.byte	3
	.word	_ZN3hal4devsE
	.word	.Linfo_string41
	.byte	19
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string68
	.word	.Linfo_string69
	.byte	1
	.byte	43
	.word	159

	.byte	20
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string71
	.byte	1
	.byte	43
	.word	159
	.byte	20
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string72
	.byte	1
	.byte	43
	.word	159
	.byte	20
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string73
	.byte	1
	.byte	43
	.word	159
	.byte	0
	.byte	0
	.byte	13
	.word	676
	.byte	21
	.word	685
	.word	.Linfo_string16
	.byte	22
	.word	159
	.byte	13
	.word	201
	.byte	13
	.word	700
	.byte	14
	.word	201
	.byte	13
	.word	387
	.byte	13
	.word	715
	.byte	14
	.word	387
	.byte	13
	.word	492
	.byte	13
	.word	730
	.byte	14
	.word	492
	.byte	23
	.word	747
	.byte	24
	.word	752
	.byte	3
	.byte	0
	.byte	13
	.word	201
	.byte	25
	.word	.Linfo_string40
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string42
	.byte	11
	.word	.Linfo_string43
	.word	785

	.byte	1
	.byte	59
	.byte	5
	.byte	3
	.word	_ZN3app6g_ringE
	.word	.Linfo_string51
	.byte	4
	.byte	5
	.word	.Linfo_string50
	.byte	12
	.byte	1
	.byte	53
	.byte	26
	.word	159
	.word	.Linfo_string44
	.byte	27
	.word	159
	.word	.Linfo_string45
	.byte	2
	.byte	5
	.word	.Linfo_string46
	.word	923
	.byte	1
	.byte	54
	.byte	0
	.byte	5
	.word	.Linfo_string47
	.word	159
	.byte	1
	.byte	55
	.byte	8
	.byte	10
	.word	.Linfo_string48
	.word	.Linfo_string49
	.byte	1
	.byte	56
	.word	159


	.byte	8
	.word	935

	.byte	0
	.byte	0
	.byte	11
	.word	.Linfo_string52
	.word	159

	.byte	1
	.byte	60
	.byte	5
	.byte	3
	.word	_ZN3app7g_countE
	.word	.Linfo_string53
	.byte	11
	.word	.Linfo_string54
	.word	945

	.byte	1
	.byte	61
	.byte	5
	.byte	3
	.word	_ZN3app7g_ratioE
	.word	.Linfo_string56
	.byte	11
	.word	.Linfo_string57
	.word	952

	.byte	1
	.byte	62
	.byte	5
	.byte	3
	.word	_ZN3app6g_modeE
	.word	.Linfo_string62
	.byte	0
	.byte	23
	.word	159
	.byte	24
	.word	752
	.byte	2
	.byte	0
	.byte	13
	.word	940
	.byte	14
	.word	785
	.byte	12
	.word	.Linfo_string55
	.byte	4
	.byte	8
	.byte	28
	.word	159

	.word	.Linfo_string61
	.byte	4
	.byte	1
	.byte	7
	.byte	29
	.word	.Linfo_string58
	.byte	0
	.byte	29
	.word	.Linfo_string59
	.byte	1
	.byte	29
	.word	.Linfo_string60
	.byte	2
	.byte	0
	.byte	30
	.word	.Linfo_string63
	.word	952

	.byte	1
	.byte	65
	.byte	5
	.byte	3
	.word	top_mode
	.byte	30
	.word	.Linfo_string64
	.word	945

	.byte	1
	.byte	66
	.byte	5
	.byte	3
	.word	g_real
	.byte	30
	.word	.Linfo_string65
	.word	945

	.byte	1
	.byte	68
	.byte	5
	.byte	3
	.word	g_negzero
	.byte	30
	.word	.Linfo_string66
	.word	945

	.byte	1
	.byte	68
	.byte	5
	.byte	3
	.word	g_qnan
	.byte	30
	.word	.Linfo_string67
	.word	159

	.byte	1
	.byte	69
	.byte	5
	.byte	3
	.word	g_sum
	.byte	31
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string70
	.byte	1
	.byte	71
	.word	159

	.byte	32
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string74
	.byte	1
	.byte	72
	.word	159
	.byte	33
	.word	.Ltmp3
	.word	.Ltmp6-.Ltmp3
	.byte	34
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string75
	.word	1366

	.byte	34
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string76
	.word	1371

	.byte	34
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string77
	.word	1371

	.byte	33
	.word	.Ltmp4
	.word	.Ltmp5-.Ltmp4
	.byte	32
	.byte	2
	.byte	145
	.byte	108
	.word	.Linfo_string78
	.byte	1
	.byte	73
	.word	747
	.byte	0
	.byte	0
	.byte	0
	.byte	35
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	1193
	.word	108
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string79
	.word	1376

	.byte	0
	.byte	35
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	1225
	.word	837
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string79
	.word	1381

	.byte	0
	.byte	35
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	1257
	.word	265
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string79
	.word	1386

	.byte	0
	.byte	35
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	1289
	.word	294
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string79
	.word	1386

	.byte	0
	.byte	35
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	1321
	.word	441
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string79
	.word	1391

	.byte	0
	.byte	35
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	1353
	.word	551
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string79
	.word	1396

	.byte	0
	.byte	37
	.word	735
	.byte	13
	.word	747
	.byte	13
	.word	176
	.byte	13
	.word	940
	.byte	13
	.word	700
	.byte	13
	.word	715
	.byte	13
	.word	730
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
	.word	.Lfunc_begin6
	.word	.Lfunc_end6
	.word	.Lfunc_begin7
	.word	.Lfunc_end7
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"devices.cc"
.Linfo_string2:
	.asciz	"/tmp/zfixtures/cxx"
.Linfo_string3:
	.asciz	"hw"
.Linfo_string4:
	.asciz	"value"
.Linfo_string5:
	.asciz	"unsigned int"
.Linfo_string6:
	.asciz	"count"
.Linfo_string7:
	.asciz	"int"
.Linfo_string8:
	.asciz	"Reg"
.Linfo_string9:
	.asciz	"_ZNK2hw3Reg3getEv"
.Linfo_string10:
	.asciz	"get"
.Linfo_string11:
	.asciz	"_ZN2hw3Reg5countE"
.Linfo_string12:
	.asciz	"reg"
.Linfo_string13:
	.asciz	"_ZN2hw3regE"
.Linfo_string14:
	.asciz	"hal"
.Linfo_string15:
	.asciz	"_vptr$Device"
.Linfo_string16:
	.asciz	"__vtbl_ptr_type"
.Linfo_string17:
	.asciz	"id"
.Linfo_string18:
	.asciz	"instances"
.Linfo_string19:
	.asciz	"Device"
.Linfo_string20:
	.asciz	"_ZNK3hal6Device4kindEv"
.Linfo_string21:
	.asciz	"kind"
.Linfo_string22:
	.asciz	"_ZNK3hal6Device5powerEv"
.Linfo_string23:
	.asciz	"power"
.Linfo_string24:
	.asciz	"_ZN3hal6Device9instancesE"
.Linfo_string25:
	.asciz	"clock_hz"
.Linfo_string26:
	.asciz	"_ZN3hal8clock_hzE"
.Linfo_string27:
	.asciz	"plain"
.Linfo_string28:
	.asciz	"_ZN3hal5plainE"
.Linfo_string29:
	.asciz	"fan"
.Linfo_string30:
	.asciz	"rpm"
.Linfo_string31:
	.asciz	"Motor"
.Linfo_string32:
	.asciz	"_ZNK3hal5Motor4kindEv"
.Linfo_string33:
	.asciz	"_ZN3hal3fanE"
.Linfo_string34:
	.asciz	"arm"
.Linfo_string35:
	.asciz	"steps"
.Linfo_string36:
	.asciz	"Stepper"
.Linfo_string37:
	.asciz	"_ZNK3hal7Stepper4kindEv"
.Linfo_string38:
	.asciz	"_ZN3hal3armE"
.Linfo_string39:
	.asciz	"devs"
.Linfo_string40:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string41:
	.asciz	"_ZN3hal4devsE"
.Linfo_string42:
	.asciz	"app"
.Linfo_string43:
	.asciz	"g_ring"
.Linfo_string44:
	.asciz	"T"
.Linfo_string45:
	.asciz	"N"
.Linfo_string46:
	.asciz	"items"
.Linfo_string47:
	.asciz	"head"
.Linfo_string48:
	.asciz	"_ZNK3app4RingIiLi2EE5frontEv"
.Linfo_string49:
	.asciz	"front"
.Linfo_string50:
	.asciz	"Ring<int, 2>"
.Linfo_string51:
	.asciz	"_ZN3app6g_ringE"
.Linfo_string52:
	.asciz	"g_count"
.Linfo_string53:
	.asciz	"_ZN3app7g_countE"
.Linfo_string54:
	.asciz	"g_ratio"
.Linfo_string55:
	.asciz	"double"
.Linfo_string56:
	.asciz	"_ZN3app7g_ratioE"
.Linfo_string57:
	.asciz	"g_mode"
.Linfo_string58:
	.asciz	"Off"
.Linfo_string59:
	.asciz	"On"
.Linfo_string60:
	.asciz	"Auto"
.Linfo_string61:
	.asciz	"TopMode"
.Linfo_string62:
	.asciz	"_ZN3app6g_modeE"
.Linfo_string63:
	.asciz	"top_mode"
.Linfo_string64:
	.asciz	"g_real"
.Linfo_string65:
	.asciz	"g_negzero"
.Linfo_string66:
	.asciz	"g_qnan"
.Linfo_string67:
	.asciz	"g_sum"
.Linfo_string68:
	.asciz	"_ZN3hal5clampEiii"
.Linfo_string69:
	.asciz	"clamp"
.Linfo_string70:
	.asciz	"main"
.Linfo_string71:
	.asciz	"v"
.Linfo_string72:
	.asciz	"lo"
.Linfo_string73:
	.asciz	"hi"
.Linfo_string74:
	.asciz	"sum"
.Linfo_string75:
	.asciz	"__range1"
.Linfo_string76:
	.asciz	"__begin1"
.Linfo_string77:
	.asciz	"__end1"
.Linfo_string78:
	.asciz	"d"
.Linfo_string79:
	.asciz	"this"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
