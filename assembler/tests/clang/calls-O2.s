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
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i5, [%fp+88]
	st %i4, [%fp+84]
	st %i3, [%fp+80]
	st %i2, [%fp+76]
	st %i1, [%fp+72]
.Ltmp0:
	.loc	1 19 3 prologue_end
	add %fp, 72, %i1
.Ltmp1:
	.loc	1 21 3
	cmp %i0, 1
.Ltmp2:
	.loc	1 19 3
	st %i1, [%fp+-4]
.Ltmp3:
	.loc	1 21 3
	bl	.LBB0_2
	mov	%g0, %i1
.Ltmp4:
.LBB0_1:
	.loc	1 22 10
	ld [%fp+-4], %i2
	add %i2, 4, %i3
	st %i3, [%fp+-4]
	ld [%i2], %i2
	.loc	1 21 21
	add %i0, -1, %i0
.Ltmp5:
	.loc	1 21 3 is_stmt 0
	cmp %i0, 0
.Ltmp6:
	bne	.LBB0_1
	add %i2, %i1, %i1
.Ltmp7:
.LBB0_2:
	.loc	1 24 8 is_stmt 1
	sethi %hi(calls), %i0
	ld [%i0+%lo(calls)], %i2
	add %i2, 1, %i2
	st %i2, [%i0+%lo(calls)]
	.loc	1 25 3
	ret
	restore %g0, %i1, %o0
.Ltmp8:
.Lfunc_end0:
	.size	sum, .Lfunc_end0-sum
	.cfi_endproc

	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI1_0:
	.word	0
	.word	0
	.text
	.globl	sum_doubles
	.p2align	2
	.type	sum_doubles,@function
sum_doubles:
.Lfunc_begin1:
	.loc	1 28 0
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
.Ltmp9:
	.loc	1 30 3 prologue_end
	add %fp, 72, %i1
	st %i1, [%fp+-4]
	.loc	1 32 3
	cmp %i0, 1
.Ltmp10:
	bl	.LBB1_1
	sethi %hi(.LCPI1_0), %i1
.Ltmp11:
	add %i0, 1, %i0
.Ltmp12:
	.loc	1 0 3 is_stmt 0
	ldd [%i1+%lo(.LCPI1_0)], %f0
.Ltmp13:
.LBB1_3:
	.loc	1 33 10 is_stmt 1
	ld [%fp+-4], %i1
	add %i1, 8, %i2
	st %i2, [%fp+-4]
	ld [%i1+4], %i2
	add %fp, -16, %i3
	or %i3, 4, %i3
	st %i2, [%i3]
	ld [%i1], %i1
	st %i1, [%fp+-16]
	ldd [%fp+-16], %f2
	.loc	1 32 14
	add %i0, -1, %i0
.Ltmp14:
	.loc	1 32 3 is_stmt 0
	cmp %i0, 1
.Ltmp15:
	bgu	.LBB1_3
	faddd %f0, %f2, %f0
.Ltmp16:
	.loc	1 35 3 is_stmt 1
	ret
	restore
.Ltmp17:
.LBB1_1:
	.loc	1 0 3 is_stmt 0
	ldd [%i1+%lo(.LCPI1_0)], %f0
	.loc	1 35 3
	ret
	restore
.Ltmp18:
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
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	1, %o1
	mov	2, %i0
	mov	3, %o0
.Ltmp19:
	.loc	1 38 28 prologue_end
	mov	%i0, %o2
	call sum
	mov	%o0, %o3
.Ltmp20:
	mov	%o0, %i1
	sethi 1046528, %o1
	sethi 1048064, %o3
	mov	%g0, %o2
	.loc	1 38 51 is_stmt 0
	mov	%i0, %o0
	call sum_doubles
	mov	%o2, %o4
.Ltmp21:
	.loc	1 38 46
	fdtoi %f0, %f0
	st %f0, [%fp+-4]
	ld [%fp+-4], %i0
	.loc	1 38 21
	ret
	restore %i1, %i0, %o0
.Ltmp22:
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
.Ltmp23:
	.loc	1 41 7 prologue_end
	ld [%i0], %i2
	add %i2, %i1, %i2
	st %i2, [%i0]
	.loc	1 42 7
	ld [%i0+4], %i2
	add %i2, %i1, %i1
.Ltmp24:
	st %i1, [%i0+4]
	.loc	1 43 12
	ldd [%i0+8], %f0
	ld [%fp+64], %i1
	faddd %f0, %f0, %f0
	std %f0, [%i0+8]
	.loc	1 44 10
	ldd [%i0+16], %i2
	ldd [%i0+8], %i4
	ldd [%i0], %g2
	std %i2, [%i1+16]
	std %i4, [%i1+8]
	std %g2, [%i1]
	.loc	1 44 3 is_stmt 0
	jmp %i7+12
	restore %g0, %i1, %o0
.Ltmp25:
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
.Ltmp26:
	.loc	1 47 35 prologue_end
	ld [%i0], %i1
	.loc	1 47 41 is_stmt 0
	ld [%i0+4], %i0
.Ltmp27:
	.loc	1 47 37
	smul %i0, %i1, %i0
	.loc	1 47 26
	ret
	restore
.Ltmp28:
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
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp29:
	.loc	1 51 3 prologue_end
	ret
	restore %g0, 12, %o0
.Ltmp30:
.Lfunc_end5:
	.size	area_of_grown, .Lfunc_end5-area_of_grown
	.cfi_endproc

	.globl	parity
	.p2align	2
	.type	parity,@function
parity:
.Lfunc_begin6:
	.loc	1 58 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp31:
	.loc	1 55 41 prologue_end
	cmp %i0, 0
	be	.LBB6_4
	nop
.Ltmp32:
.LBB6_2:
	cmp %i0, 1
	be	.LBB6_5
	nop
.Ltmp33:
	.loc	1 56 63
	add %i0, -2, %i0
.Ltmp34:
	.loc	1 55 41
	cmp %i0, 0
	bne	.LBB6_2
	nop
.Ltmp35:
.LBB6_4:
	.loc	1 58 26
	ret
	restore %g0, 1, %o0
.LBB6_5:
	ret
	restore %g0, %g0, %o0
.Ltmp36:
.Lfunc_end6:
	.size	parity, .Lfunc_end6-parity
	.cfi_endproc

	.globl	divide
	.p2align	2
	.type	divide,@function
divide:
.Lfunc_begin7:
	.loc	1 60 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp37:
	.loc	1 60 55 prologue_end
	mov	%i0, %o0
	mov	%i1, %o1
	mov	%i2, %o2
	call __divdi3
	mov	%i3, %o3
.Ltmp38:
	.loc	1 0 55 is_stmt 0
	smul %o1, %i2, %i2
.Ltmp39:
	umul %o1, %i3, %i4
	rd %y, %i5
	add %i5, %i2, %i2
	smul %o0, %i3, %i3
.Ltmp40:
	add %i2, %i3, %i2
	subcc %i1, %i4, %i1
.Ltmp41:
	subxcc %i0, %i2, %i0
.Ltmp42:
	.loc	1 60 59
	addcc %i1, %o1, %i1
	addxcc %i0, %o0, %i0
	.loc	1 60 46
	ret
	restore
.Ltmp43:
.Lfunc_end7:
	.size	divide, .Lfunc_end7-divide
	.cfi_endproc

	.globl	shift
	.p2align	2
	.type	shift,@function
shift:
.Lfunc_begin8:
	.loc	1 62 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp44:
	.loc	1 62 67 prologue_end
	mov	%i0, %o0
	mov	%i1, %o1
	call __ashldi3
	mov	%i2, %o2
.Ltmp45:
	.loc	1 62 84 is_stmt 0
	and %i2, 31, %i2
.Ltmp46:
	.loc	1 62 78
	srl %i1, %i2, %i1
.Ltmp47:
	sll %i0, 1, %i3
	xor %i2, 31, %i4
	sll %i3, %i4, %i3
	or %i1, %i3, %i1
	srl %i0, %i2, %i0
.Ltmp48:
	.loc	1 62 73
	xor %i1, %o1, %i1
	xor %i0, %o0, %i0
	.loc	1 62 57
	ret
	restore
.Ltmp49:
.Lfunc_end8:
	.size	shift, .Lfunc_end8-shift
	.cfi_endproc

	.globl	multiply
	.p2align	2
	.type	multiply,@function
multiply:
.Lfunc_begin9:
	.loc	1 64 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp50:
	.loc	1 64 51 prologue_end
	smul %i2, %i0, %i0
.Ltmp51:
	umul %i2, %i1, %i3
	rd %y, %i4
	.loc	1 64 53 is_stmt 0
	sra %i2, 31, %i2
.Ltmp52:
	.loc	1 64 51
	add %i4, %i0, %i0
	smul %i2, %i1, %i1
.Ltmp53:
	add %i0, %i1, %i0
	.loc	1 64 42
	ret
	restore %g0, %i3, %o1
.Ltmp54:
.Lfunc_end9:
	.size	multiply, .Lfunc_end9-multiply
	.cfi_endproc

	.globl	name_of
	.p2align	2
	.type	name_of,@function
name_of:
.Lfunc_begin10:
	.loc	1 66 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp55:
	.loc	1 68 8 prologue_end
	sethi %hi(name_of.asked), %i1
	ld [%i1+%lo(name_of.asked)], %i2
	add %i2, 1, %i2
	.loc	1 69 10
	cmp %i0, 3
	bcs	.LBB10_1
	st %i2, [%i1+%lo(name_of.asked)]
.Ltmp56:
	.loc	1 0 10 is_stmt 0
	sethi %hi(.L.str), %i0
.Ltmp57:
	.loc	1 69 3
	ret
	restore %i0, %lo(.L.str), %o0
.LBB10_1:
.Ltmp58:
	.loc	1 0 3
	sll %i0, 3, %i0
.Ltmp59:
	sethi %hi(names), %i1
	add %i1, %lo(names), %i1
	.loc	1 69 3
	ret
	restore %i1, %i0, %o0
.Ltmp60:
.Lfunc_end10:
	.size	name_of, .Lfunc_end10-name_of
	.cfi_endproc

	.globl	code_of
	.p2align	2
	.type	code_of,@function
code_of:
.Lfunc_begin11:
	.loc	1 74 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp61:
	.loc	1 75 3 prologue_end
	cmp %i0, 2
	ble	.LBB11_1
	nop
.Ltmp62:
	cmp %i0, 4
	bg	.LBB11_10
	nop
.Ltmp63:
	cmp %i0, 3
	be	.LBB11_14
	nop
.Ltmp64:
	cmp %i0, 4
	bne	.LBB11_16
	nop
.Ltmp65:
	.loc	1 85 1
	ret
	restore %g0, 11, %o0
.Ltmp66:
.LBB11_1:
	.loc	1 75 3
	cmp %i0, 0
	be	.LBB11_2
	nop
.Ltmp67:
	cmp %i0, 1
	be	.LBB11_13
	nop
.Ltmp68:
	cmp %i0, 2
	bne	.LBB11_16
	nop
.Ltmp69:
	.loc	1 85 1
	ret
	restore %g0, 3, %o0
.Ltmp70:
.LBB11_10:
	.loc	1 75 3
	cmp %i0, 5
	be	.LBB11_15
	nop
.Ltmp71:
	cmp %i0, 6
	bne	.LBB11_16
	nop
.Ltmp72:
	.loc	1 85 1
	ret
	restore %g0, 25, %o0
.Ltmp73:
.LBB11_14:
	ret
	restore %g0, 42, %o0
.Ltmp74:
.LBB11_2:
	ret
	restore %g0, 7, %o0
.Ltmp75:
.LBB11_15:
	ret
	restore %g0, %g0, %o0
.Ltmp76:
.LBB11_16:
	ret
	restore %g0, -1, %o0
.Ltmp77:
.LBB11_13:
	ret
	restore %g0, 19, %o0
.Ltmp78:
.Lfunc_end11:
	.size	code_of, .Lfunc_end11-code_of
	.cfi_endproc

	.globl	step
	.p2align	2
	.type	step,@function
step:
.Lfunc_begin12:
	.loc	1 87 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i0, %i2
.Ltmp79:
	.loc	1 88 3 prologue_end
	cmp %i0, 2
	ble	.LBB12_5
	mov	%g0, %i0
.Ltmp80:
	cmp %i2, 4
	bg	.LBB12_13
	nop
.Ltmp81:
	cmp %i2, 3
	be	.LBB12_17
	nop
.Ltmp82:
	cmp %i2, 4
	bne	.LBB12_21
	nop
.Ltmp83:
	.loc	1 93 20
	sra %i1, 3, %i0
.Ltmp84:
	.loc	1 98 1
	ret
	restore
.Ltmp85:
.LBB12_5:
	.loc	1 88 3
	cmp %i2, 0
	be	.LBB12_18
	nop
.Ltmp86:
	cmp %i2, 1
	be	.LBB12_10
	nop
.Ltmp87:
	cmp %i2, 2
	bne	.LBB12_21
	nop
.Ltmp88:
	.loc	1 91 20
	smul %i1, 7, %i0
.Ltmp89:
	.loc	1 98 1
	ret
	restore
.Ltmp90:
.LBB12_9:
	.loc	1 56 63
	add %i1, -2, %i1
.Ltmp91:
.LBB12_10:
	.loc	1 55 41
	cmp %i1, 0
	be	.LBB12_20
	nop
.Ltmp92:
	cmp %i1, 1
	bne	.LBB12_9
	nop
.Ltmp93:
	.loc	1 98 1
	ret
	restore %g0, %i1, %o0
.Ltmp94:
.LBB12_13:
	.loc	1 88 3
	cmp %i2, 5
	be	.LBB12_19
	nop
.Ltmp95:
	cmp %i2, 6
	bne	.LBB12_21
	nop
.Ltmp96:
	.loc	1 0 3 is_stmt 0
	ba .LBB12_16
	mov	%g0, %i0
.Ltmp97:
.LBB12_17:
	mov	12, %i0
.Ltmp98:
.LBB12_16:
	sub %i0, %i1, %i0
.Ltmp99:
	.loc	1 98 1 is_stmt 1
	ret
	restore
.Ltmp100:
.LBB12_18:
	.loc	1 0 1 is_stmt 0
	mov	1, %o0
.Ltmp101:
	.loc	1 89 18 is_stmt 1
	call sum
	mov	%i1, %o1
.Ltmp102:
	.loc	1 98 1
	ret
	restore %g0, %o0, %o0
.Ltmp103:
.LBB12_19:
	.loc	1 0 1 is_stmt 0
	sethi 1398101, %i0
	or %i0, 342, %i0
.Ltmp104:
	.loc	1 60 55 is_stmt 1
	smul %i1, %i0, %i0
	rd %y, %i0
	srl %i0, 31, %i2
.Ltmp105:
	add %i0, %i2, %i0
	smul %i0, 3, %i2
	sub %i1, %i2, %i1
.Ltmp106:
	.loc	1 98 1
	ret
	restore %i1, %i0, %o0
.Ltmp107:
.LBB12_20:
	.loc	1 0 1 is_stmt 0
	mov	2, %i0
.Ltmp108:
.LBB12_21:
	.loc	1 98 1
	ret
	restore
.Ltmp109:
.Lfunc_end12:
	.size	step, .Lfunc_end12-step
	.cfi_endproc

	.type	calls,@object
	.local	calls
	.comm	calls,4,4
	.type	name_of.asked,@object
	.local	name_of.asked
	.comm	name_of.asked,4,4
	.type	names,@object
	.section	.rodata,#alloc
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
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp7-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp9-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp9-.Lfunc_begin0
	.word	.Ltmp12-.Lfunc_begin0
	.half	3
	.byte	136
	.byte	127
	.byte	159
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp14-.Lfunc_begin0
	.half	3
	.byte	136
	.byte	126
	.byte	159
	.word	.Ltmp15-.Lfunc_begin0
	.word	.Ltmp17-.Lfunc_begin0
	.half	5
	.byte	136
	.byte	126
	.byte	49
	.byte	28
	.byte	159
	.word	.Ltmp17-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	3
	.byte	136
	.byte	127
	.byte	159
	.word	0
	.word	0
.Ldebug_loc4:
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp13-.Lfunc_begin0
	.half	10
	.byte	158
	.byte	8
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp17-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	72
	.word	.Ltmp17-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	10
	.byte	158
	.byte	8
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.word	0
	.word	0
.Ldebug_loc5:
	.word	.Lfunc_begin3-.Lfunc_begin0
	.word	.Ltmp24-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc6:
	.word	.Lfunc_begin4-.Lfunc_begin0
	.word	.Ltmp27-.Lfunc_begin0
	.half	2
	.byte	136
	.byte	0
	.word	0
	.word	0
.Ldebug_loc7:
	.word	.Lfunc_begin6-.Lfunc_begin0
	.word	.Ltmp32-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc8:
	.word	.Lfunc_begin7-.Lfunc_begin0
	.word	.Ltmp39-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	.Ltmp39-.Lfunc_begin0
	.word	.Ltmp40-.Lfunc_begin0
	.half	3
	.byte	107
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc9:
	.word	.Lfunc_begin7-.Lfunc_begin0
	.word	.Ltmp41-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp41-.Lfunc_begin0
	.word	.Ltmp42-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc10:
	.word	.Lfunc_begin8-.Lfunc_begin0
	.word	.Ltmp46-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc11:
	.word	.Lfunc_begin8-.Lfunc_begin0
	.word	.Ltmp47-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp47-.Lfunc_begin0
	.word	.Ltmp48-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc12:
	.word	.Lfunc_begin9-.Lfunc_begin0
	.word	.Ltmp52-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc13:
	.word	.Lfunc_begin9-.Lfunc_begin0
	.word	.Ltmp51-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp51-.Lfunc_begin0
	.word	.Ltmp53-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc14:
	.word	.Lfunc_begin10-.Lfunc_begin0
	.word	.Ltmp57-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp58-.Lfunc_begin0
	.word	.Ltmp59-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc15:
	.word	.Lfunc_begin12-.Lfunc_begin0
	.word	.Ltmp79-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp79-.Lfunc_begin0
	.word	.Ltmp105-.Lfunc_begin0
	.half	1
	.byte	106
	.word	.Ltmp107-.Lfunc_begin0
	.word	.Lfunc_end12-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc16:
	.word	.Lfunc_begin12-.Lfunc_begin0
	.word	.Ltmp90-.Lfunc_begin0
	.half	1
	.byte	105
	.word	.Ltmp94-.Lfunc_begin0
	.word	.Ltmp106-.Lfunc_begin0
	.half	1
	.byte	105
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
	.byte	12
	.byte	11
	.byte	1
	.byte	85
	.byte	23
	.byte	0
	.byte	0
	.byte	13
	.byte	24
	.byte	0
	.byte	0
	.byte	0
	.byte	14
	.ascii	"\211\202\001"
	.byte	0
	.byte	49
	.byte	19
	.byte	17
	.byte	1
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
	.byte	32
	.byte	11
	.byte	0
	.byte	0
	.byte	18
	.byte	5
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
	.byte	19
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
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	20
	.byte	5
	.byte	0
	.byte	2
	.byte	23
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	21
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	22
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	23
	.byte	29
	.byte	0
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	24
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
	.byte	63
	.byte	25
	.byte	32
	.byte	11
	.byte	0
	.byte	0
	.byte	25
	.byte	5
	.byte	0
	.byte	28
	.byte	13
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	26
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
	.byte	27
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
	.byte	28
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	29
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
	.byte	30
	.byte	22
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	31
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
	.word	.Lfunc_end12-.Lfunc_begin0
	.byte	2
	.word	.Lfunc_begin10
	.word	.Lfunc_end10-.Lfunc_begin10
	.byte	1
	.byte	110

	.word	.Linfo_string33
	.byte	1
	.byte	66

	.word	1089

	.byte	3
	.word	.Linfo_string3
	.word	92
	.byte	1
	.byte	67
	.byte	5
	.byte	3
	.word	name_of.asked
	.byte	4
	.word	.Ldebug_loc14
	.word	.Linfo_string39
	.byte	1
	.byte	66
	.word	510
	.byte	0
	.byte	5
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	3
	.word	.Linfo_string5
	.word	92
	.byte	1
	.byte	14
	.byte	5
	.byte	3
	.word	calls
	.byte	3
	.word	.Linfo_string6
	.word	133
	.byte	1
	.byte	15
	.byte	5
	.byte	3
	.word	names
	.byte	6
	.word	151
	.byte	7
	.word	163
	.byte	3
	.byte	7
	.word	163
	.byte	8
	.byte	0
	.byte	8
	.word	156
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

	.word	.Linfo_string18
	.byte	1
	.byte	17

	.word	92

	.byte	4
	.word	.Ldebug_loc0
	.word	.Linfo_string10
	.byte	1
	.byte	17
	.word	92
	.byte	10
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string36
	.byte	1
	.byte	18
	.word	1094
	.byte	11
	.word	.Ldebug_loc2
	.word	.Linfo_string40
	.byte	1
	.byte	20
	.word	92
	.byte	12
	.word	.Ldebug_ranges0
	.byte	11
	.word	.Ldebug_loc1
	.word	.Linfo_string39
	.byte	1
	.byte	21
	.word	92
	.byte	0
	.byte	13
	.byte	0
	.byte	2
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string19
	.byte	1
	.byte	28

	.word	1006

	.byte	4
	.word	.Ldebug_loc3
	.word	.Linfo_string10
	.byte	1
	.byte	28
	.word	92
	.byte	10
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string36
	.byte	1
	.byte	29
	.word	1094
	.byte	11
	.word	.Ldebug_loc4
	.word	.Linfo_string40
	.byte	1
	.byte	31
	.word	1006
	.byte	13
	.byte	0
	.byte	2
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string21
	.byte	1
	.byte	38

	.word	92

	.byte	14
	.word	170
	.word	.Ltmp20
	.byte	14
	.word	258
	.word	.Ltmp21
	.byte	0
	.byte	2
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.word	.Linfo_string22
	.byte	1
	.byte	40

	.word	1013

	.byte	15
	.byte	2
	.byte	136
	.byte	0
	.word	.Linfo_string17
	.byte	1
	.byte	40
	.word	1013
	.byte	4
	.word	.Ldebug_loc5
	.word	.Linfo_string41
	.byte	1
	.byte	40
	.word	92
	.byte	0
	.byte	2
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110

	.word	.Linfo_string28
	.byte	1
	.byte	47

	.word	92

	.byte	4
	.word	.Ldebug_loc6
	.word	.Linfo_string17
	.byte	1
	.byte	47
	.word	1013
	.byte	0
	.byte	2
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110

	.word	.Linfo_string29
	.byte	1
	.byte	49

	.word	92

	.byte	16
	.word	.Linfo_string17
	.byte	1
	.byte	50
	.word	1013
	.byte	0
	.byte	17
	.word	.Linfo_string9
	.byte	1
	.byte	55

	.word	92
	.byte	1
	.byte	18
	.word	.Linfo_string10
	.byte	1
	.byte	55
	.word	510
	.byte	0
	.byte	5
	.word	.Linfo_string11
	.byte	7
	.byte	4
	.byte	17
	.word	.Linfo_string12
	.byte	1
	.byte	56

	.word	92
	.byte	1
	.byte	18
	.word	.Linfo_string10
	.byte	1
	.byte	56
	.word	510
	.byte	0
	.byte	19
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110

	.word	779
	.byte	20
	.word	.Ldebug_loc7
	.word	791
	.byte	21
	.word	486
	.word	.Ltmp31
	.word	.Ltmp35-.Ltmp31
	.byte	1
	.byte	58
	.byte	33
	.byte	22
	.byte	1
	.byte	104
	.word	498
	.byte	23
	.word	517
	.word	.Ltmp33
	.word	.Ltmp34-.Ltmp33
	.byte	1
	.byte	55
	.byte	54
	.byte	0
	.byte	0
	.byte	19
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110

	.word	803
	.byte	20
	.word	.Ldebug_loc9
	.word	815
	.byte	20
	.word	.Ldebug_loc8
	.word	826
	.byte	0
	.byte	2
	.word	.Lfunc_begin8
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110

	.word	.Linfo_string30
	.byte	1
	.byte	62

	.word	1082

	.byte	4
	.word	.Ldebug_loc11
	.word	.Linfo_string42
	.byte	1
	.byte	62
	.word	1082
	.byte	4
	.word	.Ldebug_loc10
	.word	.Linfo_string10
	.byte	1
	.byte	62
	.word	92
	.byte	0
	.byte	2
	.word	.Lfunc_begin9
	.word	.Lfunc_end9-.Lfunc_begin9
	.byte	1
	.byte	110

	.word	.Linfo_string32
	.byte	1
	.byte	64

	.word	838

	.byte	4
	.word	.Ldebug_loc13
	.word	.Linfo_string16
	.byte	1
	.byte	64
	.word	838
	.byte	4
	.word	.Ldebug_loc12
	.word	.Linfo_string17
	.byte	1
	.byte	64
	.word	92
	.byte	0
	.byte	2
	.word	.Lfunc_begin11
	.word	.Lfunc_end11-.Lfunc_begin11
	.byte	1
	.byte	110

	.word	.Linfo_string34
	.byte	1
	.byte	74

	.word	92

	.byte	15
	.byte	1
	.byte	104
	.word	.Linfo_string43
	.byte	1
	.byte	74
	.word	92
	.byte	0
	.byte	24
	.word	.Linfo_string13
	.byte	1
	.byte	58

	.word	92

	.byte	1
	.byte	18
	.word	.Linfo_string10
	.byte	1
	.byte	58
	.word	510
	.byte	0
	.byte	24
	.word	.Linfo_string14
	.byte	1
	.byte	60

	.word	838

	.byte	1
	.byte	18
	.word	.Linfo_string16
	.byte	1
	.byte	60
	.word	838
	.byte	18
	.word	.Linfo_string17
	.byte	1
	.byte	60
	.word	838
	.byte	0
	.byte	5
	.word	.Linfo_string15
	.byte	5
	.byte	8
	.byte	2
	.word	.Lfunc_begin12
	.word	.Lfunc_end12-.Lfunc_begin12
	.byte	1
	.byte	110

	.word	.Linfo_string35
	.byte	1
	.byte	87

	.word	92

	.byte	4
	.word	.Ldebug_loc15
	.word	.Linfo_string44
	.byte	1
	.byte	87
	.word	92
	.byte	4
	.word	.Ldebug_loc16
	.word	.Linfo_string45
	.byte	1
	.byte	87
	.word	92
	.byte	21
	.word	779
	.word	.Ltmp90
	.word	.Ltmp93-.Ltmp90
	.byte	1
	.byte	90
	.byte	18
	.byte	21
	.word	486
	.word	.Ltmp90
	.word	.Ltmp93-.Ltmp90
	.byte	1
	.byte	58
	.byte	33
	.byte	22
	.byte	1
	.byte	105
	.word	498
	.byte	23
	.word	517
	.word	.Ltmp90
	.word	.Ltmp91-.Ltmp90
	.byte	1
	.byte	55
	.byte	54
	.byte	0
	.byte	0
	.byte	21
	.word	803
	.word	.Ltmp104
	.word	.Ltmp106-.Ltmp104
	.byte	1
	.byte	94
	.byte	23
	.byte	22
	.byte	14
	.byte	137
	.byte	0
	.byte	18
	.byte	16
	.byte	31
	.byte	37
	.byte	48
	.byte	32
	.byte	30
	.byte	16
	.byte	32
	.byte	36
	.byte	33
	.byte	159
	.word	815
	.byte	25
	.byte	3
	.word	826
	.byte	0
	.byte	14
	.word	170
	.word	.Ltmp102
	.byte	0
	.byte	5
	.word	.Linfo_string20
	.byte	4
	.byte	8
	.byte	26
	.word	.Linfo_string27
	.byte	24
	.byte	1
	.byte	8
	.byte	27
	.word	.Linfo_string23
	.word	92
	.byte	1
	.byte	9
	.byte	0
	.byte	27
	.word	.Linfo_string24
	.word	92
	.byte	1
	.byte	9
	.byte	4
	.byte	27
	.word	.Linfo_string25
	.word	1006
	.byte	1
	.byte	10
	.byte	8
	.byte	27
	.word	.Linfo_string26
	.word	1070
	.byte	1
	.byte	11
	.byte	16
	.byte	0
	.byte	6
	.word	156
	.byte	7
	.word	163
	.byte	6
	.byte	0
	.byte	5
	.word	.Linfo_string31
	.byte	7
	.byte	8
	.byte	28
	.word	151
	.byte	29
	.word	1105
	.word	.Linfo_string38
	.byte	1
	.byte	3
	.byte	30
	.word	1114
	.word	.Linfo_string37
	.byte	31
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp2-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp7-.Lfunc_begin0
	.word	0
	.word	0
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
	.asciz	"is_even"
.Linfo_string10:
	.asciz	"n"
.Linfo_string11:
	.asciz	"unsigned int"
.Linfo_string12:
	.asciz	"is_odd"
.Linfo_string13:
	.asciz	"parity"
.Linfo_string14:
	.asciz	"divide"
.Linfo_string15:
	.asciz	"long long"
.Linfo_string16:
	.asciz	"a"
.Linfo_string17:
	.asciz	"b"
.Linfo_string18:
	.asciz	"sum"
.Linfo_string19:
	.asciz	"sum_doubles"
.Linfo_string20:
	.asciz	"double"
.Linfo_string21:
	.asciz	"use_sum"
.Linfo_string22:
	.asciz	"grow"
.Linfo_string23:
	.asciz	"w"
.Linfo_string24:
	.asciz	"h"
.Linfo_string25:
	.asciz	"weight"
.Linfo_string26:
	.asciz	"tag"
.Linfo_string27:
	.asciz	"box"
.Linfo_string28:
	.asciz	"area"
.Linfo_string29:
	.asciz	"area_of_grown"
.Linfo_string30:
	.asciz	"shift"
.Linfo_string31:
	.asciz	"unsigned long long"
.Linfo_string32:
	.asciz	"multiply"
.Linfo_string33:
	.asciz	"name_of"
.Linfo_string34:
	.asciz	"code_of"
.Linfo_string35:
	.asciz	"step"
.Linfo_string36:
	.asciz	"ap"
.Linfo_string37:
	.asciz	"__builtin_va_list"
.Linfo_string38:
	.asciz	"va_list"
.Linfo_string39:
	.asciz	"i"
.Linfo_string40:
	.asciz	"s"
.Linfo_string41:
	.asciz	"by"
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
