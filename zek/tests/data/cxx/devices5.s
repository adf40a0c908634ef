	.text
	.file	"devices.cc"
	.file	0 "/tmp/zfixtures/cxx/devices.cc" md5 0x8c6119b9e7bf7b4924e4d3495fd0d74e
	.globl	_ZN3hal5clampEiii
	.p2align	2
	.type	_ZN3hal5clampEiii,@function
_ZN3hal5clampEiii:
.Lfunc_begin0:
	.loc	0 43 0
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
	.loc	0 43 43 prologue_end
	ld [%fp+-4], %i0
	.loc	0 43 47 is_stmt 0
	ld [%fp+-8], %i1
	.loc	0 43 43
	cmp %i0, %i1
	bge	.LBB0_2
	nop
	ba .LBB0_1
	nop
.LBB0_1:
	.loc	0 43 52
	ld [%fp+-8], %i0
	.loc	0 43 43
	ba .LBB0_6
	st %i0, [%fp+-16]
.LBB0_2:
	.loc	0 43 57
	ld [%fp+-4], %i0
	.loc	0 43 61
	ld [%fp+-12], %i1
	.loc	0 43 57
	cmp %i0, %i1
	ble	.LBB0_4
	nop
	ba .LBB0_3
	nop
.LBB0_3:
	.loc	0 43 66
	ld [%fp+-12], %i0
	.loc	0 43 57
	ba .LBB0_5
	st %i0, [%fp+-20]
.LBB0_4:
	.loc	0 43 71
	ld [%fp+-4], %i0
	.loc	0 43 57
	ba .LBB0_5
	st %i0, [%fp+-20]
.LBB0_5:
	ld [%fp+-20], %i0
	.loc	0 43 43
	ba .LBB0_6
	st %i0, [%fp+-16]
.LBB0_6:
	ld [%fp+-16], %i0
	.loc	0 43 36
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
	.loc	0 71 0 is_stmt 1
	.cfi_startproc
	save %sp, -136, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	0 72 7 prologue_end
	st %g0, [%fp+-4]
.Ltmp3:
	.loc	0 73 25
	sethi %hi(_ZN3hal4devsE), %i0
	add %i0, %lo(_ZN3hal4devsE), %i0
	st %i0, [%fp+-8]
	.loc	0 73 23 is_stmt 0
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
	.loc	0 73 23
	ld [%fp+-12], %i0
	ld [%i0], %i0
	.loc	0 73 21
	st %i0, [%fp+-20]
	.loc	0 74 12 is_stmt 1
	ld [%fp+-20], %o0
	.loc	0 74 15 is_stmt 0
	ld [%o0], %i0
	ld [%i0], %i0
	call %i0
	nop
	.loc	0 74 24
	st %o0, [%fp+-24]
	ld [%fp+-20], %o0
	.loc	0 74 27
	ld [%o0], %i0
	ld [%i0+4], %i0
	call %i0
	nop
	mov	%o0, %i0
	.loc	0 74 22
	ld [%fp+-24], %o0
	add %o0, %i0, %i1
	.loc	0 74 9
	ld [%fp+-4], %i0
	add %i0, %i1, %i0
.Ltmp5:
	.loc	0 73 3 is_stmt 1
	ba .LBB1_3
	st %i0, [%fp+-4]
.LBB1_3:
	.loc	0 73 23 is_stmt 0
	ld [%fp+-12], %i0
	add %i0, 4, %i0
	ba .LBB1_1
	st %i0, [%fp+-12]
.Ltmp6:
.LBB1_4:
	.loc	0 75 18 is_stmt 1
	sethi %hi(_ZN2hw3regE), %i0
	call _ZNK2hw3Reg3getEv
	add %i0, %lo(_ZN2hw3regE), %o0
	.loc	0 75 37 is_stmt 0
	st %o0, [%fp+-32]
	sethi %hi(_ZN3app7g_countE), %i0
	ld [%i0+%lo(_ZN3app7g_countE)], %o0
	mov	%g0, %o1
	st %o1, [%fp+-36]
	.loc	0 75 26
	call _ZN3hal5clampEiii
	mov	3, %o2
	mov	%o0, %i0
	.loc	0 75 24
	ld [%fp+-32], %o0
	add %o0, %i0, %i0
	.loc	0 75 71
	sethi %hi(_ZN3app6g_ringE), %i1
	call _ZNK3app4RingIiLi2EE5frontEv
	add %i1, %lo(_ZN3app6g_ringE), %o0
	.loc	0 75 57
	add %i0, %o0, %i1
	.loc	0 75 7
	ld [%fp+-4], %i0
	add %i0, %i1, %i0
	st %i0, [%fp+-4]
	.loc	0 76 10 is_stmt 1
	sethi %hi(top_mode), %i0
	ld [%i0+%lo(top_mode)], %i1
	mov	1, %i0
	.loc	0 76 19 is_stmt 0
	cmp %i1, 1
	be	.LBB1_6
	st %i0, [%fp+-28]
	.loc	0 0 19
	ld [%fp+-36], %i0
	st %i0, [%fp+-28]
.LBB1_6:
	.loc	0 76 19
	ld [%fp+-28], %i1
	.loc	0 76 7
	ld [%fp+-4], %i0
	add %i0, %i1, %i0
	st %i0, [%fp+-4]
	.loc	0 77 13 is_stmt 1
	sethi %hi(g_real), %i0
	ldd [%i0+%lo(g_real)], %f0
	sethi %hi(.LCPI1_0), %i1
	ldd [%i1+%lo(.LCPI1_0)], %f2
	.loc	0 77 20 is_stmt 0
	fmuld %f0, %f2, %f0
	.loc	0 77 10
	std %f0, [%i0+%lo(g_real)]
	.loc	0 78 11 is_stmt 1
	ld [%fp+-4], %i1
	.loc	0 78 9 is_stmt 0
	sethi %hi(g_sum), %i0
	st %i1, [%i0+%lo(g_sum)]
	.loc	0 79 8 is_stmt 1
	ld [%fp+-4], %i1
	sethi %hi(.L.str.1), %i0
	add %i0, %lo(.L.str.1), %i0
	st %i0, [%fp+-44]
	sethi %hi(.L.str), %i0
	add %i0, %lo(.L.str), %i0
	cmp %i1, 130
	be	.LBB1_8
	st %i0, [%fp+-40]
	.loc	0 0 8 is_stmt 0
	ld [%fp+-44], %i0
	st %i0, [%fp+-40]
.LBB1_8:
	.loc	0 79 8
	ld [%fp+-36], %i0
	.loc	0 79 3
	call puts
	ld [%fp+-40], %o0
	.loc	0 80 3 is_stmt 1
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
	.loc	0 14 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp8:
	.loc	0 14 33 prologue_end
	ld [%i0], %i0
	.loc	0 14 41 is_stmt 0
	sethi %hi(_ZN2hw3Reg5countE), %i1
	ld [%i1+%lo(_ZN2hw3Reg5countE)], %i1
	.loc	0 14 26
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
	.loc	0 56 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp10:
	.loc	0 56 34 prologue_end
	ld [%i0+8], %i1
	.loc	0 56 28 is_stmt 0
	sll %i1, 2, %i1
	ld [%i0+%i1], %i0
	.loc	0 56 21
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
	.loc	0 25 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp12:
	.loc	0 25 30 prologue_end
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
	.loc	0 26 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	ld [%fp+-4], %i0
.Ltmp14:
	.loc	0 26 38 prologue_end
	ld [%i0+4], %i0
	.loc	0 26 41 is_stmt 0
	smul %i0, 10, %i0
	.loc	0 26 31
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
	.loc	0 33 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp16:
	.loc	0 33 31 prologue_end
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
	.loc	0 39 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp18:
	.loc	0 39 31 prologue_end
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
	.byte	37
	.byte	19
	.byte	5
	.byte	3
	.byte	37
	.byte	114
	.byte	23
	.byte	16
	.byte	23
	.byte	27
	.byte	37
	.byte	17
	.byte	1
	.byte	85
	.byte	35
	.byte	115
	.byte	23
	.byte	116
	.byte	23
	.byte	0
	.byte	0
	.byte	2
	.byte	57
	.byte	1
	.byte	3
	.byte	37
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
	.byte	37
	.byte	0
	.byte	0
	.byte	4
	.byte	19
	.byte	1
	.byte	54
	.byte	11
	.byte	3
	.byte	37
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
	.byte	37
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
	.byte	37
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
	.byte	37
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
	.byte	37
	.byte	3
	.byte	37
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
	.byte	37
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
	.byte	37
	.byte	0
	.byte	0
	.byte	12
	.byte	36
	.byte	0
	.byte	3
	.byte	37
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
	.byte	37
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
	.byte	37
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
	.byte	37
	.byte	3
	.byte	37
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
	.byte	27
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	110
	.byte	37
	.byte	3
	.byte	37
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
	.byte	37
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
	.byte	37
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
	.byte	37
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
	.byte	37
	.byte	0
	.byte	0
	.byte	27
	.byte	48
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	37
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
	.byte	37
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
	.byte	37
	.byte	28
	.byte	13
	.byte	0
	.byte	0
	.byte	30
	.byte	52
	.byte	0
	.byte	3
	.byte	37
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
	.byte	27
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	3
	.byte	37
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
	.byte	37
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
	.byte	27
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
	.byte	37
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
	.byte	27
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
	.byte	37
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
	.half	5
	.byte	1
	.byte	4
	.word	.debug_abbrev
	.byte	1
	.byte	0
	.half	33
	.byte	1
	.word	.Lstr_offsets_base0
	.word	.Lline_table_start0
	.byte	2
	.word	0
	.byte	0
	.word	.Laddr_table_base0
	.word	.Lrnglists_table_base0
	.byte	2
	.byte	3
	.byte	3
	.word	65
	.byte	2
	.byte	161
	.byte	0
	.byte	11
	.byte	4
	.byte	5
	.byte	8
	.byte	4
	.byte	0
	.byte	10
	.byte	5
	.byte	4
	.word	117
	.byte	0
	.byte	11
	.byte	0
	.byte	6
	.byte	6
	.word	121
	.byte	0
	.byte	12


	.byte	7
	.byte	8
	.byte	0
	.byte	13


	.byte	8
	.word	125

	.byte	9
	.word	117
	.byte	0
	.byte	10
	.byte	9
	.byte	10
	.byte	0
	.byte	14
	.word	117


	.byte	8
	.word	130

	.byte	0
	.byte	0
	.byte	11
	.byte	12
	.word	50

	.byte	0
	.byte	17
	.byte	2
	.byte	161
	.byte	1
	.byte	13
	.byte	0
	.byte	12
	.byte	5
	.byte	7
	.byte	4
	.byte	12
	.byte	7
	.byte	5
	.byte	4
	.byte	13
	.word	50
	.byte	13
	.word	135
	.byte	14
	.word	50
	.byte	2
	.byte	14
	.byte	3
	.word	177
	.byte	2
	.byte	161
	.byte	2
	.byte	24
	.byte	15
	.word	151
	.byte	4
	.byte	19
	.byte	8
	.byte	0
	.byte	21
	.byte	16
	.byte	15
	.word	501
	.byte	0

	.byte	5
	.byte	17
	.word	121
	.byte	0
	.byte	22
	.byte	4
	.byte	6
	.byte	18
	.word	121
	.byte	0
	.byte	23


	.byte	7
	.byte	19
	.byte	0
	.byte	24


	.byte	8
	.word	517

	.byte	9
	.word	121
	.byte	0
	.byte	17
	.byte	20
	.byte	21
	.byte	0
	.byte	25
	.word	121
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	151
	.byte	8
	.word	522

	.byte	0
	.byte	17
	.byte	22
	.byte	23
	.byte	0
	.byte	26
	.word	121
	.byte	1
	.byte	2
	.byte	16
	.byte	1


	.word	151
	.byte	8
	.word	522

	.byte	0
	.byte	0
	.byte	11
	.byte	25
	.word	121

	.byte	0
	.byte	42
	.byte	2
	.byte	161
	.byte	3
	.byte	26
	.byte	11
	.byte	27
	.word	151

	.byte	0
	.byte	45
	.byte	2
	.byte	161
	.byte	4
	.byte	28
	.byte	11
	.byte	29
	.word	283

	.byte	0
	.byte	46
	.byte	2
	.byte	161
	.byte	5
	.byte	33
	.byte	15
	.word	151
	.byte	4
	.byte	31
	.byte	12
	.byte	0
	.byte	30
	.byte	18
	.word	151
	.byte	0
	.byte	5
	.byte	30
	.word	121
	.byte	0
	.byte	31
	.byte	8
	.byte	7
	.byte	31
	.byte	0
	.byte	32


	.byte	8
	.word	532

	.byte	9
	.word	121
	.byte	9
	.word	121
	.byte	0
	.byte	17
	.byte	32
	.byte	21
	.byte	0
	.byte	33
	.word	121
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	283
	.byte	8
	.word	537

	.byte	0
	.byte	0
	.byte	11
	.byte	34
	.word	364

	.byte	0
	.byte	47
	.byte	2
	.byte	161
	.byte	6
	.byte	38
	.byte	15
	.word	151
	.byte	4
	.byte	36
	.byte	16
	.byte	0
	.byte	36
	.byte	18
	.word	283
	.byte	0
	.byte	5
	.byte	35
	.word	121
	.byte	0
	.byte	37
	.byte	12
	.byte	7
	.byte	36
	.byte	0
	.byte	38


	.byte	8
	.word	547

	.byte	9
	.word	121
	.byte	9
	.word	121
	.byte	9
	.word	121
	.byte	0
	.byte	17
	.byte	37
	.byte	21
	.byte	0
	.byte	39
	.word	121
	.byte	1
	.byte	2
	.byte	16
	.byte	0


	.word	364
	.byte	8
	.word	552

	.byte	0
	.byte	0
	.byte	11
	.byte	39
	.word	562

	.byte	0
	.byte	48
	.byte	2
	.byte	161
	.byte	7
	.byte	41
	.byte	19
	.byte	17
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.byte	68
	.byte	69
	.byte	0
	.byte	43
	.word	121

	.byte	20
	.byte	2
	.byte	145
	.byte	124
	.byte	71
	.byte	0
	.byte	43
	.word	121
	.byte	20
	.byte	2
	.byte	145
	.byte	120
	.byte	72
	.byte	0
	.byte	43
	.word	121
	.byte	20
	.byte	2
	.byte	145
	.byte	116
	.byte	73
	.byte	0
	.byte	43
	.word	121
	.byte	0
	.byte	0
	.byte	13
	.word	506
	.byte	21
	.word	512
	.byte	16
	.byte	22
	.word	121
	.byte	13
	.word	151
	.byte	13
	.word	527
	.byte	14
	.word	151
	.byte	13
	.word	283
	.byte	13
	.word	542
	.byte	14
	.word	283
	.byte	13
	.word	364
	.byte	13
	.word	557
	.byte	14
	.word	364
	.byte	23
	.word	574
	.byte	24
	.word	579
	.byte	3
	.byte	0
	.byte	13
	.word	151
	.byte	25
	.byte	40
	.byte	8
	.byte	7
	.byte	2
	.byte	42
	.byte	11
	.byte	43
	.word	597

	.byte	0
	.byte	59
	.byte	2
	.byte	161
	.byte	8
	.byte	51
	.byte	4
	.byte	5
	.byte	50
	.byte	12
	.byte	0
	.byte	53
	.byte	26
	.word	121
	.byte	44
	.byte	27
	.word	121
	.byte	45
	.byte	2
	.byte	5
	.byte	46
	.word	687
	.byte	0
	.byte	54
	.byte	0
	.byte	5
	.byte	47
	.word	121
	.byte	0
	.byte	55
	.byte	8
	.byte	10
	.byte	48
	.byte	49
	.byte	0
	.byte	56
	.word	121


	.byte	8
	.word	699

	.byte	0
	.byte	0
	.byte	11
	.byte	52
	.word	121

	.byte	0
	.byte	60
	.byte	2
	.byte	161
	.byte	9
	.byte	53
	.byte	11
	.byte	54
	.word	709

	.byte	0
	.byte	61
	.byte	2
	.byte	161
	.byte	10
	.byte	56
	.byte	11
	.byte	57
	.word	713

	.byte	0
	.byte	62
	.byte	2
	.byte	161
	.byte	11
	.byte	62
	.byte	0
	.byte	23
	.word	121
	.byte	24
	.word	579
	.byte	2
	.byte	0
	.byte	13
	.word	704
	.byte	14
	.word	597
	.byte	12
	.byte	55
	.byte	4
	.byte	8
	.byte	28
	.word	121

	.byte	61
	.byte	4
	.byte	0
	.byte	7
	.byte	29
	.byte	58
	.byte	0
	.byte	29
	.byte	59
	.byte	1
	.byte	29
	.byte	60
	.byte	2
	.byte	0
	.byte	30
	.byte	63
	.word	713

	.byte	0
	.byte	65
	.byte	2
	.byte	161
	.byte	12
	.byte	30
	.byte	64
	.word	709

	.byte	0
	.byte	66
	.byte	2
	.byte	161
	.byte	13
	.byte	30
	.byte	65
	.word	709

	.byte	0
	.byte	68
	.byte	2
	.byte	161
	.byte	14
	.byte	30
	.byte	66
	.word	709

	.byte	0
	.byte	68
	.byte	2
	.byte	161
	.byte	15
	.byte	30
	.byte	67
	.word	121

	.byte	0
	.byte	69
	.byte	2
	.byte	161
	.byte	16
	.byte	31
	.byte	18
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.byte	70
	.byte	0
	.byte	71
	.word	121

	.byte	32
	.byte	2
	.byte	145
	.byte	124
	.byte	74
	.byte	0
	.byte	72
	.word	121
	.byte	33
	.byte	19
	.word	.Ltmp6-.Ltmp3
	.byte	34
	.byte	2
	.byte	145
	.byte	120
	.byte	75
	.word	1022

	.byte	34
	.byte	2
	.byte	145
	.byte	116
	.byte	76
	.word	1027

	.byte	34
	.byte	2
	.byte	145
	.byte	112
	.byte	77
	.word	1027

	.byte	33
	.byte	20
	.word	.Ltmp5-.Ltmp4
	.byte	32
	.byte	2
	.byte	145
	.byte	108
	.byte	78
	.byte	0
	.byte	73
	.word	574
	.byte	0
	.byte	0
	.byte	0
	.byte	35
	.byte	21
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	882
	.word	88
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.byte	79
	.word	1032

	.byte	0
	.byte	35
	.byte	22
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	908
	.word	634
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.byte	79
	.word	1037

	.byte	0
	.byte	35
	.byte	23
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	934
	.word	200
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.byte	79
	.word	1042

	.byte	0
	.byte	35
	.byte	24
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	960
	.word	223
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.byte	79
	.word	1042

	.byte	0
	.byte	35
	.byte	25
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	986
	.word	328
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.byte	79
	.word	1047

	.byte	0
	.byte	35
	.byte	26
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	1012
	.word	414
	.byte	36
	.byte	2
	.byte	145
	.byte	124
	.byte	79
	.word	1052

	.byte	0
	.byte	37
	.word	562
	.byte	13
	.word	574
	.byte	13
	.word	135
	.byte	13
	.word	704
	.byte	13
	.word	527
	.byte	13
	.word	542
	.byte	13
	.word	557
	.byte	0
.Ldebug_info_end0:
	.section	.debug_rnglists
	.word	.Ldebug_list_header_end0-.Ldebug_list_header_start0
.Ldebug_list_header_start0:
	.half	5
	.byte	4
	.byte	0
	.word	1
.Lrnglists_table_base0:
	.word	.Ldebug_ranges0-.Lrnglists_table_base0
.Ldebug_ranges0:
	.byte	3
	.byte	17
	.uleb128 .Lfunc_end1-.Lfunc_begin0
	.byte	3
	.byte	21
	.uleb128 .Lfunc_end2-.Lfunc_begin2
	.byte	3
	.byte	22
	.uleb128 .Lfunc_end3-.Lfunc_begin3
	.byte	3
	.byte	23
	.uleb128 .Lfunc_end4-.Lfunc_begin4
	.byte	3
	.byte	24
	.uleb128 .Lfunc_end5-.Lfunc_begin5
	.byte	3
	.byte	25
	.uleb128 .Lfunc_end6-.Lfunc_begin6
	.byte	3
	.byte	26
	.uleb128 .Lfunc_end7-.Lfunc_begin7
	.byte	0
.Ldebug_list_header_end0:
	.section	.debug_str_offsets
	.word	324
	.half	5
	.half	0
.Lstr_offsets_base0:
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
	.section	.debug_str_offsets
	.word	.Linfo_string0
	.word	.Linfo_string1
	.word	.Linfo_string2
	.word	.Linfo_string3
	.word	.Linfo_string4
	.word	.Linfo_string5
	.word	.Linfo_string6
	.word	.Linfo_string7
	.word	.Linfo_string8
	.word	.Linfo_string9
	.word	.Linfo_string10
	.word	.Linfo_string11
	.word	.Linfo_string12
	.word	.Linfo_string13
	.word	.Linfo_string14
	.word	.Linfo_string15
	.word	.Linfo_string16
	.word	.Linfo_string17
	.word	.Linfo_string18
	.word	.Linfo_string19
	.word	.Linfo_string20
	.word	.Linfo_string21
	.word	.Linfo_string22
	.word	.Linfo_string23
	.word	.Linfo_string24
	.word	.Linfo_string25
	.word	.Linfo_string26
	.word	.Linfo_string27
	.word	.Linfo_string28
	.word	.Linfo_string29
	.word	.Linfo_string30
	.word	.Linfo_string31
	.word	.Linfo_string32
	.word	.Linfo_string33
	.word	.Linfo_string34
	.word	.Linfo_string35
	.word	.Linfo_string36
	.word	.Linfo_string37
	.word	.Linfo_string38
	.word	.Linfo_string39
	.word	.Linfo_string40
	.word	.Linfo_string41
	.word	.Linfo_string42
	.word	.Linfo_string43
	.word	.Linfo_string44
	.word	.Linfo_string45
	.word	.Linfo_string46
	.word	.Linfo_string47
	.word	.Linfo_string48
	.word	.Linfo_string49
	.word	.Linfo_string50
	.word	.Linfo_string51
	.word	.Linfo_string52
	.word	.Linfo_string53
	.word	.Linfo_string54
	.word	.Linfo_string55
	.word	.Linfo_string56
	.word	.Linfo_string57
	.word	.Linfo_string58
	.word	.Linfo_string59
	.word	.Linfo_string60
	.word	.Linfo_string61
	.word	.Linfo_string62
	.word	.Linfo_string63
	.word	.Linfo_string64
	.word	.Linfo_string65
	.word	.Linfo_string66
	.word	.Linfo_string67
	.word	.Linfo_string68
	.word	.Linfo_string69
	.word	.Linfo_string70
	.word	.Linfo_string71
	.word	.Linfo_string72
	.word	.Linfo_string73
	.word	.Linfo_string74
	.word	.Linfo_string75
	.word	.Linfo_string76
	.word	.Linfo_string77
	.word	.Linfo_string78
	.word	.Linfo_string79
	.section	.debug_addr
	.word	.Ldebug_addr_end0-.Ldebug_addr_start0
.Ldebug_addr_start0:
	.half	5
	.byte	4
	.byte	0
.Laddr_table_base0:
	.word	_ZN2hw3Reg5countE
	.word	_ZN2hw3regE
	.word	_ZN3hal6Device9instancesE
	.word	_ZN3hal8clock_hzE
	.word	_ZN3hal5plainE
	.word	_ZN3hal3fanE
	.word	_ZN3hal3armE
	.word	_ZN3hal4devsE
	.word	_ZN3app6g_ringE
	.word	_ZN3app7g_countE
	.word	_ZN3app7g_ratioE
	.word	_ZN3app6g_modeE
	.word	top_mode
	.word	g_real
	.word	g_negzero
	.word	g_qnan
	.word	g_sum
	.word	.Lfunc_begin0
	.word	.Lfunc_begin1
	.word	.Ltmp3
	.word	.Ltmp4
	.word	.Lfunc_begin2
	.word	.Lfunc_begin3
	.word	.Lfunc_begin4
	.word	.Lfunc_begin5
	.word	.Lfunc_begin6
	.word	.Lfunc_begin7
.Ldebug_addr_end0:
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
