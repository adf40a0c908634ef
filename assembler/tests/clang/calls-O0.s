	.text
	.file	"calls.c"
	.file	1 "calls.c"
	.globl	sum
	.p2align	2
	.type	sum,@function
sum:
.Lfunc_begin0:
	.loc	1 17 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i5, [%fp+88]
	st %i4, [%fp+84]
	st %i3, [%fp+80]
	st %i2, [%fp+76]
	st %i1, [%fp+72]
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	1 19 3 prologue_end
	add %fp, 72, %i0
	st %i0, [%fp+-8]
	.loc	1 20 7
	st %g0, [%fp+-12]
.Ltmp1:
	.loc	1 21 8
	ba .LBB0_1
	st %g0, [%fp+-16]
.LBB0_1:
.Ltmp2:
	.loc	1 21 19 is_stmt 0
	ld [%fp+-16], %i0
	.loc	1 21 23
	ld [%fp+-4], %i1
.Ltmp3:
	.loc	1 21 3
	cmp %i0, %i1
	bge	.LBB0_4
	nop
	ba .LBB0_2
	nop
.LBB0_2:
.Ltmp4:
	.loc	1 22 10 is_stmt 1
	ld [%fp+-8], %i0
	add %i0, 4, %i1
	st %i1, [%fp+-8]
	ld [%i0], %i0
	st %i0, [%fp+-20]
	ld [%fp+-20], %i1
	.loc	1 22 7 is_stmt 0
	ld [%fp+-12], %i0
	add %i0, %i1, %i0
	.loc	1 22 5
	ba .LBB0_3
	st %i0, [%fp+-12]
.LBB0_3:
	.loc	1 21 27 is_stmt 1
	ld [%fp+-16], %i0
	add %i0, 1, %i0
	.loc	1 21 3 is_stmt 0
	ba .LBB0_1
	st %i0, [%fp+-16]
.Ltmp5:
.LBB0_4:
	.loc	1 24 8 is_stmt 1
	sethi %hi(calls), %i0
	ld [%i0+%lo(calls)], %i1
	add %i1, 1, %i1
	st %i1, [%i0+%lo(calls)]
	.loc	1 25 10
	ld [%fp+-12], %i0
	.loc	1 25 3 is_stmt 0
	ret
	restore
.Ltmp6:
.Lfunc_end0:
	.size	sum, .Lfunc_end0-sum
	.cfi_endproc

	.globl	sum_doubles
	.p2align	2
	.type	sum_doubles,@function
sum_doubles:
.Lfunc_begin1:
	.loc	1 28 0 is_stmt 1
	.cfi_startproc
	save %sp, -128, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i5, [%fp+88]
	st %i4, [%fp+84]
	st %i3, [%fp+80]
	st %i2, [%fp+76]
	st %i1, [%fp+72]
	st %i0, [%fp+-4]
.Ltmp7:
	.loc	1 30 3 prologue_end
	add %fp, 72, %i0
	st %i0, [%fp+-8]
	add %fp, -16, %i0
	.loc	1 31 10
	or %i0, 4, %i0
	st %g0, [%i0]
	.loc	1 32 3
	ba .LBB1_1
	st %g0, [%fp+-16]
.LBB1_1:
	.loc	1 32 11 is_stmt 0
	ld [%fp+-4], %i0
	add %i0, -1, %i1
	.loc	1 32 3
	cmp %i0, 1
	bl	.LBB1_3
	st %i1, [%fp+-4]
	ba .LBB1_2
	nop
.LBB1_2:
	.loc	1 33 10 is_stmt 1
	ld [%fp+-8], %i0
	add %i0, 8, %i1
	st %i1, [%fp+-8]
	add %fp, -32, %i1
	or %i1, 4, %i1
	ld [%i0+4], %i2
	st %i2, [%i1]
	ld [%i0], %i0
	st %i0, [%fp+-32]
	ldd [%fp+-32], %f0
	std %f0, [%fp+-24]
	ldd [%fp+-24], %f2
	.loc	1 33 7 is_stmt 0
	ldd [%fp+-16], %f0
	faddd %f0, %f2, %f0
	.loc	1 32 3 is_stmt 1
	ba .LBB1_1
	std %f0, [%fp+-16]
.LBB1_3:
	.loc	1 35 10
	ldd [%fp+-16], %f0
	.loc	1 35 3 is_stmt 0
	ret
	restore
.Ltmp8:
.Lfunc_end1:
	.size	sum_doubles, .Lfunc_end1-sum_doubles
	.cfi_endproc

	.globl	use_sum
	.p2align	2
	.type	use_sum,@function
use_sum:
.Lfunc_begin2:
	.loc	1 38 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	1, %o1
	mov	2, %o2
	st %o2, [%fp+-12]
	mov	3, %o3
.Ltmp9:
	.loc	1 38 28 prologue_end
	call sum
	mov	%o3, %o0
	mov	%o0, %i0
	.loc	1 38 51 is_stmt 0
	ld [%fp+-12], %o0
	st %i0, [%fp+-8]
	sethi 1046528, %o1
	sethi 1048064, %o3
	mov	%g0, %o4
	call sum_doubles
	mov	%o4, %o2
	ld [%fp+-8], %o0
	.loc	1 38 46
	fdtoi %f0, %f0
	st %f0, [%fp+-4]
	ld [%fp+-4], %i0
	.loc	1 38 21
	ret
	restore %o0, %i0, %o0
.Ltmp10:
.Lfunc_end2:
	.size	use_sum, .Lfunc_end2-use_sum
	.cfi_endproc

	.globl	grow
	.p2align	2
	.type	grow,@function
grow:
.Lfunc_begin3:
	.loc	1 40 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i3
	mov	%i0, %i2
.Ltmp11:
	ld [%fp+64], %i1
	mov	%i1, %i0
	st %i3, [%fp+-4]
.Ltmp12:
	.loc	1 41 10 prologue_end
	ld [%fp+-4], %i4
	.loc	1 41 7 is_stmt 0
	ld [%i2], %i3
	add %i3, %i4, %i3
	st %i3, [%i2]
	.loc	1 42 10 is_stmt 1
	ld [%fp+-4], %i4
	.loc	1 42 7 is_stmt 0
	ld [%i2+4], %i3
	add %i3, %i4, %i3
	st %i3, [%i2+4]
	.loc	1 43 12 is_stmt 1
	ldd [%i2+8], %f0
	faddd %f0, %f0, %f0
	std %f0, [%i2+8]
	.loc	1 44 10
	ld [%i2+20], %i3
	st %i3, [%i1+20]
	ld [%i2+16], %i3
	st %i3, [%i1+16]
	ld [%i2+12], %i3
	st %i3, [%i1+12]
	ld [%i2+8], %i3
	st %i3, [%i1+8]
	ld [%i2+4], %i3
	st %i3, [%i1+4]
	ld [%i2], %i2
.Ltmp13:
	st %i2, [%i1]
	.loc	1 44 3 is_stmt 0
	jmp %i7+12
	restore
.Ltmp14:
.Lfunc_end3:
	.size	grow, .Lfunc_end3-grow
	.cfi_endproc

	.globl	area
	.p2align	2
	.type	area,@function
area:
.Lfunc_begin4:
	.loc	1 47 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i0, %i1
.Ltmp15:
	.loc	1 47 35 prologue_end
	ld [%i1], %i0
	.loc	1 47 41 is_stmt 0
	ld [%i1+4], %i1
.Ltmp16:
	.loc	1 47 37
	smul %i0, %i1, %i0
	.loc	1 47 26
	ret
	restore
.Ltmp17:
.Lfunc_end4:
	.size	area, .Lfunc_end4-area
	.cfi_endproc

	.globl	area_of_grown
	.p2align	2
	.type	area_of_grown,@function
area_of_grown:
.Lfunc_begin5:
	.loc	1 49 0 is_stmt 1
	.cfi_startproc
	save %sp, -192, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	add %fp, -24, %i0
.Ltmp18:
	.loc	1 50 14 prologue_end
	or %i0, 4, %i1
	sethi %hi(.L__const.area_of_grown.b), %i2
	add %i2, %lo(.L__const.area_of_grown.b), %i0
	ld [%i0+4], %i3
	st %i3, [%i1]
	ld [%i2+%lo(.L__const.area_of_grown.b)], %i2
	st %i2, [%fp+-24]
	ld [%i0+20], %i2
	st %i2, [%fp+-4]
	ld [%i0+16], %i2
	st %i2, [%fp+-8]
	ld [%i0+12], %i2
	st %i2, [%fp+-12]
	ld [%i0+8], %i0
	st %i0, [%fp+-16]
	add %fp, -72, %o0
	.loc	1 51 15
	or %o0, 4, %i0
	ld [%i1], %i1
	st %i1, [%i0]
	ld [%fp+-4], %i0
	st %i0, [%fp+-52]
	ld [%fp+-8], %i0
	st %i0, [%fp+-56]
	ld [%fp+-12], %i0
	st %i0, [%fp+-60]
	ld [%fp+-16], %i0
	st %i0, [%fp+-64]
	ld [%fp+-24], %i0
	st %i0, [%fp+-72]
	add %fp, -48, %i1
	st %i1, [%sp+64]
	call grow
	mov	1, %o1
	unimp 24
	add %fp, -96, %o0
	.loc	1 51 10 is_stmt 0
	or %o0, 4, %i0
	or %i1, 4, %i1
	ld [%i1], %i1
	st %i1, [%i0]
	ld [%fp+-28], %i0
	st %i0, [%fp+-76]
	ld [%fp+-32], %i0
	st %i0, [%fp+-80]
	ld [%fp+-36], %i0
	st %i0, [%fp+-84]
	ld [%fp+-40], %i0
	st %i0, [%fp+-88]
	ld [%fp+-48], %i0
	call area
	st %i0, [%fp+-96]
	.loc	1 51 3
	ret
	restore %g0, %o0, %o0
.Ltmp19:
.Lfunc_end5:
	.size	area_of_grown, .Lfunc_end5-area_of_grown
	.cfi_endproc

	.globl	parity
	.p2align	2
	.type	parity,@function
parity:
.Lfunc_begin6:
	.loc	1 58 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp20:
	.loc	1 58 33 prologue_end
	call is_even
	ld [%fp+-4], %o0
	.loc	1 58 26 is_stmt 0
	ret
	restore %g0, %o0, %o0
.Ltmp21:
.Lfunc_end6:
	.size	parity, .Lfunc_end6-parity
	.cfi_endproc

	.p2align	2
	.type	is_even,@function
is_even:
.Lfunc_begin7:
	.loc	1 55 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp22:
	.loc	1 55 41 prologue_end
	ld [%fp+-4], %i0
	cmp %i0, 0
	bne	.LBB7_2
	nop
	ba .LBB7_1
	nop
.LBB7_1:
	.loc	1 0 41 is_stmt 0
	mov	1, %o0
	.loc	1 55 41
	ba .LBB7_3
	st %o0, [%fp+-8]
.LBB7_2:
	.loc	1 55 61
	ld [%fp+-4], %i0
	.loc	1 55 54
	call is_odd
	add %i0, -1, %o0
	.loc	1 55 41
	ba .LBB7_3
	st %o0, [%fp+-8]
.LBB7_3:
	ld [%fp+-8], %i0
	.loc	1 55 34
	ret
	restore
.Ltmp23:
.Lfunc_end7:
	.size	is_even, .Lfunc_end7-is_even
	.cfi_endproc

	.globl	divide
	.p2align	2
	.type	divide,@function
divide:
.Lfunc_begin8:
	.loc	1 60 0 is_stmt 1
	.cfi_startproc
	save %sp, -136, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i4
	mov	%i0, %i5
	mov	%i5, %i0
	mov	%i4, %i1
	std %i0, [%fp+-8]
	mov	%i2, %i0
	mov	%i3, %i1
	std %i0, [%fp+-16]
.Ltmp24:
	.loc	1 60 53 prologue_end
	ldd [%fp+-8], %i0
	mov	%i0, %o0
	st %o0, [%fp+-32]
	mov	%i1, %o1
	.loc	1 60 57 is_stmt 0
	st %o1, [%fp+-28]
	ldd [%fp+-16], %i0
	mov	%i0, %o2
	st %o2, [%fp+-40]
	mov	%i1, %o3
	.loc	1 60 55
	call __divdi3
	st %o3, [%fp+-36]
	ld [%fp+-40], %o2
	ld [%fp+-36], %o3
	mov	%o0, %i0
	ld [%fp+-32], %o0
	st %i0, [%fp+-24]
	mov	%o1, %i0
	.loc	1 60 63
	ld [%fp+-28], %o1
	call __moddi3
	st %i0, [%fp+-20]
	mov	%o0, %i0
	ld [%fp+-24], %o0
	mov	%o1, %i1
	.loc	1 60 59
	ld [%fp+-20], %o1
	addcc %o1, %i1, %i1
	addxcc %o0, %i0, %i0
	.loc	1 60 46
	ret
	restore
.Ltmp25:
.Lfunc_end8:
	.size	divide, .Lfunc_end8-divide
	.cfi_endproc

	.globl	shift
	.p2align	2
	.type	shift,@function
shift:
.Lfunc_begin9:
	.loc	1 62 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i3
	mov	%i0, %i4
	mov	%i4, %i0
	mov	%i3, %i1
	std %i0, [%fp+-8]
	st %i2, [%fp+-12]
.Ltmp26:
	.loc	1 62 65 prologue_end
	ldd [%fp+-8], %i2
	mov	%i2, %i0
	mov	%i3, %i1
	.loc	1 62 70 is_stmt 0
	ld [%fp+-12], %i2
	.loc	1 62 67
	mov	%i0, %o0
	mov	%i1, %o1
	call __ashldi3
	mov	%i2, %o2
	.loc	1 62 84
	and %i2, 31, %i2
	.loc	1 62 78
	srl %i1, %i2, %i1
	xor %i2, 31, %i4
	sll %i0, 1, %i3
	sll %i3, %i4, %i3
	or %i1, %i3, %i1
	srl %i0, %i2, %i0
	.loc	1 62 73
	xor %o1, %i1, %i1
	xor %o0, %i0, %i0
	.loc	1 62 57
	ret
	restore
.Ltmp27:
.Lfunc_end9:
	.size	shift, .Lfunc_end9-shift
	.cfi_endproc

	.globl	multiply
	.p2align	2
	.type	multiply,@function
multiply:
.Lfunc_begin10:
	.loc	1 64 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i3
	mov	%i0, %i4
	mov	%i4, %i0
	mov	%i3, %i1
	std %i0, [%fp+-8]
	st %i2, [%fp+-12]
.Ltmp28:
	.loc	1 64 49 prologue_end
	ldd [%fp+-8], %i0
	mov	%i0, %i2
	mov	%i1, %i0
	.loc	1 64 53 is_stmt 0
	ld [%fp+-12], %i3
	sra %i3, 31, %i1
	.loc	1 64 51
	smul %i0, %i1, %i4
	umul %i0, %i3, %i1
	rd %y, %i0
	add %i0, %i4, %i0
	smul %i2, %i3, %i2
	.loc	1 64 42
	ret
	restore %i0, %i2, %o0
.Ltmp29:
.Lfunc_end10:
	.size	multiply, .Lfunc_end10-multiply
	.cfi_endproc

	.globl	name_of
	.p2align	2
	.type	name_of,@function
name_of:
.Lfunc_begin11:
	.loc	1 66 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp30:
	.loc	1 68 8 prologue_end
	sethi %hi(name_of.asked), %i0
	ld [%i0+%lo(name_of.asked)], %i1
	add %i1, 1, %i1
	st %i1, [%i0+%lo(name_of.asked)]
	.loc	1 69 10
	ld [%fp+-4], %i0
	cmp %i0, 2
	bgu	.LBB11_2
	nop
	ba .LBB11_1
	nop
.LBB11_1:
	.loc	1 69 24 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 69 18
	sll %i0, 3, %i1
	sethi %hi(names), %i0
	add %i0, %lo(names), %i0
	add %i0, %i1, %i0
	.loc	1 69 10
	ba .LBB11_3
	st %i0, [%fp+-8]
.LBB11_2:
	.loc	1 0 10
	sethi %hi(.L.str), %i0
	add %i0, %lo(.L.str), %i0
	.loc	1 69 10
	ba .LBB11_3
	st %i0, [%fp+-8]
.LBB11_3:
	ld [%fp+-8], %i0
	.loc	1 69 3
	ret
	restore
.Ltmp31:
.Lfunc_end11:
	.size	name_of, .Lfunc_end11-name_of
	.cfi_endproc

	.globl	code_of
	.p2align	2
	.type	code_of,@function
code_of:
.Lfunc_begin12:
	.loc	1 74 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
.Ltmp32:
	.loc	1 75 11 prologue_end
	ld [%fp+-8], %i0
	.loc	1 75 3 is_stmt 0
	cmp %i0, 0
	be	.LBB12_1
	st %i0, [%fp+-12]
	ba .LBB12_10
	nop
.LBB12_10:
	ld [%fp+-12], %i0
	cmp %i0, 1
	be	.LBB12_2
	nop
	ba .LBB12_11
	nop
.LBB12_11:
	ld [%fp+-12], %i0
	cmp %i0, 2
	be	.LBB12_3
	nop
	ba .LBB12_12
	nop
.LBB12_12:
	ld [%fp+-12], %i0
	cmp %i0, 3
	be	.LBB12_4
	nop
	ba .LBB12_13
	nop
.LBB12_13:
	ld [%fp+-12], %i0
	cmp %i0, 4
	be	.LBB12_5
	nop
	ba .LBB12_14
	nop
.LBB12_14:
	ld [%fp+-12], %i0
	cmp %i0, 5
	be	.LBB12_6
	nop
	ba .LBB12_15
	nop
.LBB12_15:
	ld [%fp+-12], %i0
	cmp %i0, 6
	be	.LBB12_7
	nop
	ba .LBB12_8
	nop
.LBB12_1:
	.loc	1 0 3
	mov	7, %i0
.Ltmp33:
	.loc	1 76 11 is_stmt 1
	ba .LBB12_9
	st %i0, [%fp+-4]
.LBB12_2:
	.loc	1 0 11 is_stmt 0
	mov	19, %i0
	.loc	1 77 11 is_stmt 1
	ba .LBB12_9
	st %i0, [%fp+-4]
.LBB12_3:
	.loc	1 0 11 is_stmt 0
	mov	3, %i0
	.loc	1 78 11 is_stmt 1
	ba .LBB12_9
	st %i0, [%fp+-4]
.LBB12_4:
	.loc	1 0 11 is_stmt 0
	mov	42, %i0
	.loc	1 79 11 is_stmt 1
	ba .LBB12_9
	st %i0, [%fp+-4]
.LBB12_5:
	.loc	1 0 11 is_stmt 0
	mov	11, %i0
	.loc	1 80 11 is_stmt 1
	ba .LBB12_9
	st %i0, [%fp+-4]
.LBB12_6:
	.loc	1 81 11
	ba .LBB12_9
	st %g0, [%fp+-4]
.LBB12_7:
	.loc	1 0 11 is_stmt 0
	mov	25, %i0
	.loc	1 82 11 is_stmt 1
	ba .LBB12_9
	st %i0, [%fp+-4]
.LBB12_8:
	.loc	1 0 11 is_stmt 0
	mov	-1, %i0
	.loc	1 83 12 is_stmt 1
	ba .LBB12_9
	st %i0, [%fp+-4]
.Ltmp34:
.LBB12_9:
	.loc	1 85 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp35:
.Lfunc_end12:
	.size	code_of, .Lfunc_end12-code_of
	.cfi_endproc

	.globl	step
	.p2align	2
	.type	step,@function
step:
.Lfunc_begin13:
	.loc	1 87 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
	st %i1, [%fp+-12]
.Ltmp36:
	.loc	1 88 11 prologue_end
	ld [%fp+-8], %i0
	.loc	1 88 3 is_stmt 0
	cmp %i0, 0
	be	.LBB13_1
	st %i0, [%fp+-16]
	ba .LBB13_10
	nop
.LBB13_10:
	ld [%fp+-16], %i0
	cmp %i0, 1
	be	.LBB13_2
	nop
	ba .LBB13_11
	nop
.LBB13_11:
	ld [%fp+-16], %i0
	cmp %i0, 2
	be	.LBB13_3
	nop
	ba .LBB13_12
	nop
.LBB13_12:
	ld [%fp+-16], %i0
	cmp %i0, 3
	be	.LBB13_4
	nop
	ba .LBB13_13
	nop
.LBB13_13:
	ld [%fp+-16], %i0
	cmp %i0, 4
	be	.LBB13_5
	nop
	ba .LBB13_14
	nop
.LBB13_14:
	ld [%fp+-16], %i0
	cmp %i0, 5
	be	.LBB13_6
	nop
	ba .LBB13_15
	nop
.LBB13_15:
	ld [%fp+-16], %i0
	cmp %i0, 6
	be	.LBB13_7
	nop
	ba .LBB13_8
	nop
.LBB13_1:
.Ltmp37:
	.loc	1 89 25 is_stmt 1
	ld [%fp+-12], %o1
	.loc	1 89 18 is_stmt 0
	call sum
	mov	1, %o0
	.loc	1 89 11
	ba .LBB13_9
	st %o0, [%fp+-4]
.LBB13_2:
	.loc	1 90 18 is_stmt 1
	call parity
	ld [%fp+-12], %o0
	.loc	1 90 28 is_stmt 0
	add %o0, 1, %i0
	.loc	1 90 11
	ba .LBB13_9
	st %i0, [%fp+-4]
.LBB13_3:
	.loc	1 91 18 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 91 20 is_stmt 0
	smul %i0, 7, %i0
	.loc	1 91 11
	ba .LBB13_9
	st %i0, [%fp+-4]
.LBB13_4:
	.loc	1 92 18 is_stmt 1
	call area_of_grown
	nop
	.loc	1 92 36 is_stmt 0
	ld [%fp+-12], %i0
	.loc	1 92 34
	sub %o0, %i0, %i0
	.loc	1 92 11
	ba .LBB13_9
	st %i0, [%fp+-4]
.LBB13_5:
	.loc	1 93 18 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 93 20 is_stmt 0
	sra %i0, 3, %i0
	.loc	1 93 11
	ba .LBB13_9
	st %i0, [%fp+-4]
.LBB13_6:
	.loc	1 94 30 is_stmt 1
	ld [%fp+-12], %o1
	sra %o1, 31, %o0
	mov	%g0, %o2
	.loc	1 94 23 is_stmt 0
	call divide
	mov	3, %o3
	.loc	1 94 11
	ba .LBB13_9
	st %o1, [%fp+-4]
.LBB13_7:
	.loc	1 95 19 is_stmt 1
	ld [%fp+-12], %i1
	mov	%g0, %i0
	.loc	1 95 18 is_stmt 0
	sub %i0, %i1, %i0
	.loc	1 95 11
	ba .LBB13_9
	st %i0, [%fp+-4]
.LBB13_8:
	.loc	1 96 12 is_stmt 1
	ba .LBB13_9
	st %g0, [%fp+-4]
.Ltmp38:
.LBB13_9:
	.loc	1 98 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp39:
.Lfunc_end13:
	.size	step, .Lfunc_end13-step
	.cfi_endproc

	.p2align	2
	.type	is_odd,@function
is_odd:
.Lfunc_begin14:
	.loc	1 56 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp40:
	.loc	1 56 40 prologue_end
	ld [%fp+-4], %i0
	cmp %i0, 0
	bne	.LBB14_2
	nop
	ba .LBB14_1
	nop
.LBB14_1:
	.loc	1 0 40 is_stmt 0
	mov	%g0, %o0
	.loc	1 56 40
	ba .LBB14_3
	st %o0, [%fp+-8]
.LBB14_2:
	.loc	1 56 61
	ld [%fp+-4], %i0
	.loc	1 56 53
	call is_even
	add %i0, -1, %o0
	.loc	1 56 40
	ba .LBB14_3
	st %o0, [%fp+-8]
.LBB14_3:
	ld [%fp+-8], %i0
	.loc	1 56 33
	ret
	restore
.Ltmp41:
.Lfunc_end14:
	.size	is_odd, .Lfunc_end14-is_odd
	.cfi_endproc

	.type	calls,@object
	.local	calls
	.comm	calls,4,4
	.type	.L__const.area_of_grown.b,@object
	.section	.rodata,#alloc
	.p2align	3
.L__const.area_of_grown.b:
	.word	2
	.word	3
	.word	1072693248
	.word	0
	.asciz	"box\000\000"
	.skip	2
	.size	.L__const.area_of_grown.b, 24

	.type	name_of.asked,@object
	.local	name_of.asked
	.comm	name_of.asked,4,4
	.type	names,@object
names:
	.asciz	"zero\000\000\000"
	.asciz	"one\000\000\000\000"
	.asciz	"two\000\000\000\000"
	.size	names, 24

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"many"
	.size	.L.str, 5

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin3-.Lfunc_begin0
	.word	.Ltmp11-.Lfunc_begin0
	.half	2
	.byte	136
	.byte	0
	.word	.Ltmp11-.Lfunc_begin0
	.word	.Ltmp13-.Lfunc_begin0
	.half	2
	.byte	138
	.byte	0
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin4-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	2
	.byte	136
	.byte	0
	.word	.Ltmp15-.Lfunc_begin0
	.word	.Ltmp16-.Lfunc_begin0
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
	.byte	0
	.byte	0
	.byte	4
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
	.byte	5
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
	.byte	6
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	7
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	8
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	9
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
	.byte	11
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	12
	.byte	24
	.byte	0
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
	.byte	39
	.byte	25
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	14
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
	.byte	15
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
	.byte	16
	.byte	19
	.byte	1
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
	.byte	17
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
	.byte	18
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	19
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
	.byte	20
	.byte	22
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	21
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
	.half	12
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end14-.Lfunc_begin0
	.byte	2
	.word	.Lfunc_begin11
	.word	.Lfunc_end11-.Lfunc_begin11
	.byte	1
	.byte	110
	.word	.Linfo_string28
	.byte	1
	.byte	66

	.word	902

	.byte	3
	.word	.Linfo_string3
	.word	91
	.byte	1
	.byte	67
	.byte	5
	.byte	3
	.word	name_of.asked
	.byte	4
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string37
	.byte	1
	.byte	66
	.word	928
	.byte	0
	.byte	5
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	3
	.word	.Linfo_string5
	.word	91
	.byte	1
	.byte	14
	.byte	5
	.byte	3
	.word	calls
	.byte	3
	.word	.Linfo_string6
	.word	132
	.byte	1
	.byte	15
	.byte	5
	.byte	3
	.word	names
	.byte	6
	.word	150
	.byte	7
	.word	162
	.byte	3
	.byte	7
	.word	162
	.byte	8
	.byte	0
	.byte	8
	.word	155
	.byte	5
	.word	.Linfo_string7
	.byte	6
	.byte	1
	.byte	9
	.word	.Linfo_string8
	.byte	8
	.byte	7
	.byte	2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string9
	.byte	1
	.byte	17

	.word	91

	.byte	4
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string32
	.byte	1
	.byte	17
	.word	91
	.byte	10
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string33
	.byte	1
	.byte	18
	.word	907
	.byte	10
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string36
	.byte	1
	.byte	20
	.word	91
	.byte	11
	.word	.Ltmp1
	.word	.Ltmp5-.Ltmp1
	.byte	10
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string37
	.byte	1
	.byte	21
	.word	91
	.byte	0
	.byte	12
	.byte	0
	.byte	2
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.byte	1
	.byte	28

	.word	812

	.byte	4
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string32
	.byte	1
	.byte	28
	.word	91
	.byte	10
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string33
	.byte	1
	.byte	29
	.word	907
	.byte	10
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string36
	.byte	1
	.byte	31
	.word	812
	.byte	12
	.byte	0
	.byte	13
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string12
	.byte	1
	.byte	38

	.word	91

	.byte	2
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string13
	.byte	1
	.byte	40

	.word	819

	.byte	14
	.word	.Ldebug_loc0
	.word	.Linfo_string39
	.byte	1
	.byte	40
	.word	819
	.byte	4
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string38
	.byte	1
	.byte	40
	.word	91
	.byte	0
	.byte	2
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string19
	.byte	1
	.byte	47

	.word	91

	.byte	14
	.word	.Ldebug_loc1
	.word	.Linfo_string39
	.byte	1
	.byte	47
	.word	819
	.byte	0
	.byte	2
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	.Linfo_string20
	.byte	1
	.byte	49

	.word	91

	.byte	10
	.byte	2
	.byte	145
	.byte	104
	.word	.Linfo_string39
	.byte	1
	.byte	50
	.word	819
	.byte	0
	.byte	2
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	.Linfo_string21
	.byte	1
	.byte	58

	.word	91

	.byte	4
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string32
	.byte	1
	.byte	58
	.word	928
	.byte	0
	.byte	15
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	.Linfo_string22
	.byte	1
	.byte	55

	.word	91
	.byte	4
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string32
	.byte	1
	.byte	55
	.word	928
	.byte	0
	.byte	2
	.word	.Lfunc_begin8
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110
	.word	.Linfo_string23
	.byte	1
	.byte	60

	.word	888

	.byte	4
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string41
	.byte	1
	.byte	60
	.word	888
	.byte	4
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string39
	.byte	1
	.byte	60
	.word	888
	.byte	0
	.byte	2
	.word	.Lfunc_begin9
	.word	.Lfunc_end9-.Lfunc_begin9
	.byte	1
	.byte	110
	.word	.Linfo_string25
	.byte	1
	.byte	62

	.word	895

	.byte	4
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string42
	.byte	1
	.byte	62
	.word	895
	.byte	4
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string32
	.byte	1
	.byte	62
	.word	91
	.byte	0
	.byte	2
	.word	.Lfunc_begin10
	.word	.Lfunc_end10-.Lfunc_begin10
	.byte	1
	.byte	110
	.word	.Linfo_string27
	.byte	1
	.byte	64

	.word	888

	.byte	4
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string41
	.byte	1
	.byte	64
	.word	888
	.byte	4
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string39
	.byte	1
	.byte	64
	.word	91
	.byte	0
	.byte	2
	.word	.Lfunc_begin12
	.word	.Lfunc_end12-.Lfunc_begin12
	.byte	1
	.byte	110
	.word	.Linfo_string29
	.byte	1
	.byte	74

	.word	91

	.byte	4
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string43
	.byte	1
	.byte	74
	.word	91
	.byte	0
	.byte	2
	.word	.Lfunc_begin13
	.word	.Lfunc_end13-.Lfunc_begin13
	.byte	1
	.byte	110
	.word	.Linfo_string30
	.byte	1
	.byte	87

	.word	91

	.byte	4
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string44
	.byte	1
	.byte	87
	.word	91
	.byte	4
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string45
	.byte	1
	.byte	87
	.word	91
	.byte	0
	.byte	15
	.word	.Lfunc_begin14
	.word	.Lfunc_end14-.Lfunc_begin14
	.byte	1
	.byte	110
	.word	.Linfo_string31
	.byte	1
	.byte	56

	.word	91
	.byte	4
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string32
	.byte	1
	.byte	56
	.word	928
	.byte	0
	.byte	5
	.word	.Linfo_string11
	.byte	4
	.byte	8
	.byte	16
	.word	.Linfo_string18
	.byte	24
	.byte	1
	.byte	8
	.byte	17
	.word	.Linfo_string14
	.word	91
	.byte	1
	.byte	9
	.byte	0
	.byte	17
	.word	.Linfo_string15
	.word	91
	.byte	1
	.byte	9
	.byte	4
	.byte	17
	.word	.Linfo_string16
	.word	812
	.byte	1
	.byte	10
	.byte	8
	.byte	17
	.word	.Linfo_string17
	.word	876
	.byte	1
	.byte	11
	.byte	16
	.byte	0
	.byte	6
	.word	155
	.byte	7
	.word	162
	.byte	6
	.byte	0
	.byte	5
	.word	.Linfo_string24
	.byte	5
	.byte	8
	.byte	5
	.word	.Linfo_string26
	.byte	7
	.byte	8
	.byte	18
	.word	150
	.byte	19
	.word	918
	.word	.Linfo_string35
	.byte	1
	.byte	3
	.byte	20
	.word	927
	.word	.Linfo_string34
	.byte	21
	.byte	5
	.word	.Linfo_string40
	.byte	7
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"calls.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"asked"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"calls"
.Linfo_string6:
	.asciz	"names"
.Linfo_string7:
	.asciz	"char"
.Linfo_string8:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string9:
	.asciz	"sum"
.Linfo_string10:
	.asciz	"sum_doubles"
.Linfo_string11:
	.asciz	"double"
.Linfo_string12:
	.asciz	"use_sum"
.Linfo_string13:
	.asciz	"grow"
.Linfo_string14:
	.asciz	"w"
.Linfo_string15:
	.asciz	"h"
.Linfo_string16:
	.asciz	"weight"
.Linfo_string17:
	.asciz	"tag"
.Linfo_string18:
	.asciz	"box"
.Linfo_string19:
	.asciz	"area"
.Linfo_string20:
	.asciz	"area_of_grown"
.Linfo_string21:
	.asciz	"parity"
.Linfo_string22:
	.asciz	"is_even"
.Linfo_string23:
	.asciz	"divide"
.Linfo_string24:
	.asciz	"long long"
.Linfo_string25:
	.asciz	"shift"
.Linfo_string26:
	.asciz	"unsigned long long"
.Linfo_string27:
	.asciz	"multiply"
.Linfo_string28:
	.asciz	"name_of"
.Linfo_string29:
	.asciz	"code_of"
.Linfo_string30:
	.asciz	"step"
.Linfo_string31:
	.asciz	"is_odd"
.Linfo_string32:
	.asciz	"n"
.Linfo_string33:
	.asciz	"ap"
.Linfo_string34:
	.asciz	"__builtin_va_list"
.Linfo_string35:
	.asciz	"va_list"
.Linfo_string36:
	.asciz	"s"
.Linfo_string37:
	.asciz	"i"
.Linfo_string38:
	.asciz	"by"
.Linfo_string39:
	.asciz	"b"
.Linfo_string40:
	.asciz	"unsigned int"
.Linfo_string41:
	.asciz	"a"
.Linfo_string42:
	.asciz	"v"
.Linfo_string43:
	.asciz	"day"
.Linfo_string44:
	.asciz	"op"
.Linfo_string45:
	.asciz	"x"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
