	.text
	.file	"float_sqrt.c"
	.file	1 "float_sqrt.c"
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI0_0:
	.word	1072693248
	.word	0
.LCPI0_1:
	.word	1071644672
	.word	0
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2
.LCPI0_2:
	.word	0x3f800000
.LCPI0_3:
	.word	0x3f000000
	.text
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 47 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -168, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 48 3 prologue_end
	sethi %hi(.L.str), %i0
	call puts
	add %i0, %lo(.L.str), %o0
.Ltmp1:
	.loc	1 49 3
	sethi %hi(.L.str.1), %i0
	call puts
	add %i0, %lo(.L.str.1), %o0
.Ltmp2:
	.loc	1 51 24
	sethi %hi(inputs), %i1
	ldd [%i1+%lo(inputs)], %f0
	sethi %hi(.LCPI0_0), %i2
	ldd [%i2+%lo(.LCPI0_0)], %f4
.Ltmp3:
	.loc	1 10 14
	fcmpd %f0, %f4
	nop
	fmovs %f0, %f2
	fmovs %f1, %f3
	fbg .LBB0_2
	nop
.Ltmp4:
	.loc	1 0 14 is_stmt 0
	fmovs %f4, %f2
	fmovs %f5, %f3
.Ltmp5:
.LBB0_2:
	mov	64, %i0
	sethi %hi(.LCPI0_1), %i3
.Ltmp6:
.LBB0_3:
	.loc	1 11 49 is_stmt 1
	fdivd %f0, %f2, %f4
	.loc	1 11 45 is_stmt 0
	faddd %f2, %f4, %f2
.Ltmp7:
	.loc	1 0 45
	ldd [%i3+%lo(.LCPI0_1)], %f4
	.loc	1 11 21
	add %i0, -1, %i0
.Ltmp8:
	.loc	1 11 3
	cmp %i0, 0
.Ltmp9:
	.loc	1 0 3
	bne	.LBB0_3
	fmuld %f2, %f4, %f2
.Ltmp10:
	std %f4, [%fp+-72]
	.loc	1 51 5 is_stmt 1
	std %f2, [%fp+-8]
.Ltmp11:
	ldd [%fp+-8], %o0
	call print_fixed
	mov	6, %o2
.Ltmp12:
	.loc	1 51 24 is_stmt 0
	add %i1, %lo(inputs), %i0
	ldd [%i0+8], %f0
	ldd [%i2+%lo(.LCPI0_0)], %f4
.Ltmp13:
	.loc	1 10 14 is_stmt 1
	fcmpd %f0, %f4
	nop
	fmovs %f0, %f2
	fmovs %f1, %f3
	fbg .LBB0_6
	nop
.Ltmp14:
	.loc	1 0 14 is_stmt 0
	fmovs %f4, %f2
	fmovs %f5, %f3
.Ltmp15:
.LBB0_6:
	mov	64, %i3
	ldd [%fp+-72], %f6
.Ltmp16:
.LBB0_7:
	.loc	1 11 49 is_stmt 1
	fdivd %f0, %f2, %f4
	.loc	1 11 45 is_stmt 0
	faddd %f2, %f4, %f2
.Ltmp17:
	.loc	1 11 21
	add %i3, -1, %i3
.Ltmp18:
	.loc	1 11 3
	cmp %i3, 0
.Ltmp19:
	.loc	1 0 3
	bne	.LBB0_7
	fmuld %f2, %f6, %f2
.Ltmp20:
	.loc	1 51 5 is_stmt 1
	std %f2, [%fp+-16]
.Ltmp21:
	ldd [%fp+-16], %o0
	call print_fixed
	mov	6, %o2
.Ltmp22:
	.loc	1 51 24 is_stmt 0
	ldd [%i0+16], %f0
	ldd [%i2+%lo(.LCPI0_0)], %f4
.Ltmp23:
	.loc	1 10 14 is_stmt 1
	fcmpd %f0, %f4
	nop
	fmovs %f0, %f2
	fmovs %f1, %f3
	fbg .LBB0_10
	nop
.Ltmp24:
	.loc	1 0 14 is_stmt 0
	fmovs %f4, %f2
	fmovs %f5, %f3
.Ltmp25:
.LBB0_10:
	mov	64, %i3
	ldd [%fp+-72], %f6
.Ltmp26:
.LBB0_11:
	.loc	1 11 49 is_stmt 1
	fdivd %f0, %f2, %f4
	.loc	1 11 45 is_stmt 0
	faddd %f2, %f4, %f2
.Ltmp27:
	.loc	1 11 21
	add %i3, -1, %i3
.Ltmp28:
	.loc	1 11 3
	cmp %i3, 0
.Ltmp29:
	.loc	1 0 3
	bne	.LBB0_11
	fmuld %f2, %f6, %f2
.Ltmp30:
	.loc	1 51 5 is_stmt 1
	std %f2, [%fp+-24]
.Ltmp31:
	ldd [%fp+-24], %o0
	call print_fixed
	mov	6, %o2
.Ltmp32:
	.loc	1 51 24 is_stmt 0
	ldd [%i0+24], %f0
	ldd [%i2+%lo(.LCPI0_0)], %f4
.Ltmp33:
	.loc	1 10 14 is_stmt 1
	fcmpd %f0, %f4
	nop
	fmovs %f0, %f2
	fmovs %f1, %f3
	fbg .LBB0_14
	nop
.Ltmp34:
	.loc	1 0 14 is_stmt 0
	fmovs %f4, %f2
	fmovs %f5, %f3
.Ltmp35:
.LBB0_14:
	mov	64, %i3
	ldd [%fp+-72], %f6
.Ltmp36:
.LBB0_15:
	.loc	1 11 49 is_stmt 1
	fdivd %f0, %f2, %f4
	.loc	1 11 45 is_stmt 0
	faddd %f2, %f4, %f2
.Ltmp37:
	.loc	1 11 21
	add %i3, -1, %i3
.Ltmp38:
	.loc	1 11 3
	cmp %i3, 0
.Ltmp39:
	.loc	1 0 3
	bne	.LBB0_15
	fmuld %f2, %f6, %f2
.Ltmp40:
	.loc	1 51 5 is_stmt 1
	std %f2, [%fp+-32]
.Ltmp41:
	ldd [%fp+-32], %o0
	call print_fixed
	mov	6, %o2
.Ltmp42:
	.loc	1 51 24 is_stmt 0
	ldd [%i0+32], %f0
	ldd [%i2+%lo(.LCPI0_0)], %f4
.Ltmp43:
	.loc	1 10 14 is_stmt 1
	fcmpd %f0, %f4
	nop
	fmovs %f0, %f2
	fmovs %f1, %f3
	fbg .LBB0_18
	nop
.Ltmp44:
	.loc	1 0 14 is_stmt 0
	fmovs %f4, %f2
	fmovs %f5, %f3
.Ltmp45:
.LBB0_18:
	mov	64, %i3
	ldd [%fp+-72], %f6
.Ltmp46:
.LBB0_19:
	.loc	1 11 49 is_stmt 1
	fdivd %f0, %f2, %f4
	.loc	1 11 45 is_stmt 0
	faddd %f2, %f4, %f2
.Ltmp47:
	.loc	1 11 21
	add %i3, -1, %i3
.Ltmp48:
	.loc	1 11 3
	cmp %i3, 0
.Ltmp49:
	.loc	1 0 3
	bne	.LBB0_19
	fmuld %f2, %f6, %f2
.Ltmp50:
	.loc	1 51 5 is_stmt 1
	std %f2, [%fp+-40]
.Ltmp51:
	ldd [%fp+-40], %o0
	call print_fixed
	mov	6, %o2
.Ltmp52:
	.loc	1 51 24 is_stmt 0
	ldd [%i0+40], %f0
	ldd [%i2+%lo(.LCPI0_0)], %f4
.Ltmp53:
	.loc	1 10 14 is_stmt 1
	fcmpd %f0, %f4
	nop
	fmovs %f0, %f2
	fmovs %f1, %f3
	fbg .LBB0_22
	nop
.Ltmp54:
	.loc	1 0 14 is_stmt 0
	fmovs %f4, %f2
	fmovs %f5, %f3
.Ltmp55:
.LBB0_22:
	mov	64, %i2
	ldd [%fp+-72], %f6
.Ltmp56:
.LBB0_23:
	.loc	1 11 49 is_stmt 1
	fdivd %f0, %f2, %f4
	.loc	1 11 45 is_stmt 0
	faddd %f2, %f4, %f2
.Ltmp57:
	.loc	1 11 21
	add %i2, -1, %i2
.Ltmp58:
	.loc	1 11 3
	cmp %i2, 0
.Ltmp59:
	.loc	1 0 3
	bne	.LBB0_23
	fmuld %f2, %f6, %f2
.Ltmp60:
	.loc	1 51 5 is_stmt 1
	std %f2, [%fp+-48]
	ldd [%fp+-48], %o0
	call print_fixed
	mov	6, %o2
.Ltmp61:
	.loc	1 54 3
	sethi %hi(.L.str.2), %i2
	call puts
	add %i2, %lo(.L.str.2), %o0
.Ltmp62:
	.loc	1 55 35
	ldd [%i1+%lo(inputs)], %f0
	.loc	1 55 28 is_stmt 0
	fdtos %f0, %f0
	sethi %hi(.LCPI0_2), %i1
	ld [%i1+%lo(.LCPI0_2)], %f2
.Ltmp63:
	.loc	1 16 13 is_stmt 1
	fcmps %f0, %f2
	nop
	fmovs %f0, %f1
	fbg .LBB0_26
	nop
.Ltmp64:
	.loc	1 0 13 is_stmt 0
	fmovs %f2, %f1
.Ltmp65:
.LBB0_26:
	mov	32, %i2
	sethi %hi(.LCPI0_3), %i3
.Ltmp66:
.LBB0_27:
	.loc	1 17 50 is_stmt 1
	fdivs %f0, %f1, %f2
	.loc	1 17 46 is_stmt 0
	fadds %f1, %f2, %f1
.Ltmp67:
	.loc	1 0 46
	ld [%i3+%lo(.LCPI0_3)], %f2
	.loc	1 17 21
	add %i2, -1, %i2
.Ltmp68:
	.loc	1 17 3
	cmp %i2, 0
.Ltmp69:
	bne	.LBB0_27
	fmuls %f1, %f2, %f1
.Ltmp70:
	.loc	1 0 3
	st %f2, [%fp+-72]
	.loc	1 55 15 is_stmt 1
	fstod %f1, %f0
	.loc	1 55 3 is_stmt 0
	std %f0, [%fp+-56]
	ldd [%fp+-56], %o0
	call print_fixed
	mov	4, %o2
.Ltmp71:
	.loc	1 56 35 is_stmt 1
	ldd [%i0+16], %f0
	.loc	1 56 28 is_stmt 0
	fdtos %f0, %f0
	ld [%i1+%lo(.LCPI0_2)], %f2
.Ltmp72:
	.loc	1 16 13 is_stmt 1
	fcmps %f0, %f2
	nop
	fmovs %f0, %f1
	fbg .LBB0_30
	nop
.Ltmp73:
	.loc	1 0 13 is_stmt 0
	fmovs %f2, %f1
.Ltmp74:
.LBB0_30:
	mov	32, %i0
	ld [%fp+-72], %f3
.Ltmp75:
.LBB0_31:
	.loc	1 17 50 is_stmt 1
	fdivs %f0, %f1, %f2
	.loc	1 17 46 is_stmt 0
	fadds %f1, %f2, %f1
.Ltmp76:
	.loc	1 17 21
	add %i0, -1, %i0
.Ltmp77:
	.loc	1 17 3
	cmp %i0, 0
.Ltmp78:
	bne	.LBB0_31
	fmuls %f1, %f3, %f1
.Ltmp79:
	.loc	1 56 15 is_stmt 1
	fstod %f1, %f0
	.loc	1 56 3 is_stmt 0
	std %f0, [%fp+-64]
	ldd [%fp+-64], %o0
	call print_fixed
	mov	4, %o2
.Ltmp80:
	.loc	1 57 3 is_stmt 1
	ret
	restore %g0, %g0, %o0
.Ltmp81:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI1_0:
	.word	1071644672
	.word	0
	.text
	.p2align	2
	.type	print_fixed,@function
print_fixed:
.Lfunc_begin1:
	.loc	1 32 0
	.cfi_startproc
	save %sp, -136, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	std %i0, [%fp+-24]
	mov	1, %i3
.Ltmp82:
	.loc	1 34 3 prologue_end
	cmp %i2, 1
	ldd [%fp+-24], %f0
.Ltmp83:
	bl	.LBB1_3
	mov	%i3, %i0
.Ltmp84:
	.loc	1 0 3 is_stmt 0
	mov	1, %i0
.Ltmp85:
.LBB1_2:
	.loc	1 34 21
	add %i2, -1, %i2
.Ltmp86:
	.loc	1 34 3
	cmp %i2, 0
.Ltmp87:
	bne	.LBB1_2
	smul %i0, 10, %i0
.Ltmp88:
.LBB1_3:
	.loc	1 35 15 is_stmt 1
	fdtoi %f0, %f2
	st %f2, [%fp+-28]
	ld [%fp+-28], %i2
.Ltmp89:
	.loc	1 36 25
	st %i2, [%fp+-36]
	ld [%fp+-36], %f2
	fitod %f2, %f2
	.loc	1 36 23 is_stmt 0
	fsubd %f0, %f2, %f0
.Ltmp90:
	.loc	1 36 34
	st %i0, [%fp+-32]
	ld [%fp+-32], %f2
	fitod %f2, %f2
	.loc	1 36 40
	fmuld %f0, %f2, %f0
	sethi %hi(.LCPI1_0), %i1
	ldd [%i1+%lo(.LCPI1_0)], %f2
	faddd %f0, %f2, %f0
	.loc	1 36 14
	fdtoi %f0, %f0
	st %f0, [%fp+-40]
	ld [%fp+-40], %i1
.Ltmp91:
	.loc	1 37 12 is_stmt 1
	cmp %i0, %i1
	be	.LBB1_5
	mov	%g0, %i4
.Ltmp92:
	.loc	1 0 12 is_stmt 0
	mov	%i4, %i3
.Ltmp93:
.LBB1_5:
	.loc	1 37 7
	add %i3, %i2, %i3
.Ltmp94:
.LBB1_6:
	.loc	1 0 7
	sethi 1677721, %i2
	or %i2, 615, %i2
.Ltmp95:
	.loc	1 26 7 is_stmt 1
	smul %i3, %i2, %i5
	rd %y, %i5
.Ltmp96:
	srl %i5, 31, %g2
	sra %i5, 2, %i5
	add %i5, %g2, %g2
.Ltmp97:
	.loc	1 0 7 is_stmt 0
	smul %g2, 10, %i5
	sub %i3, %i5, %i5
	.loc	1 25 19 is_stmt 1
	add %i5, 48, %g3
	add %fp, -12, %i5
	.loc	1 25 17 is_stmt 0
	stb %g3, [%i5+%i4]
	.loc	1 27 3 is_stmt 1
	add %i3, 9, %i3
	cmp %i3, 18
	.loc	1 25 13
	add %i4, 1, %i4
.Ltmp98:
	.loc	1 27 3
	bgu	.LBB1_6
	mov	%g2, %i3
.Ltmp99:
	.loc	1 28 3
	add %i5, -1, %i3
.Ltmp100:
.LBB1_8:
	.loc	1 28 28 is_stmt 0
	add %i4, -1, %i5
.Ltmp101:
	.loc	1 28 13
	call putchar
	ldsb [%i3+%i4], %o0
.Ltmp102:
	.loc	1 28 3
	cmp %i5, 0
.Ltmp103:
	bne	.LBB1_8
	mov	%i5, %i4
.Ltmp104:
	.loc	1 37 7 is_stmt 1
	cmp %i0, %i1
	bne	.LBB1_11
	nop
.Ltmp105:
	.loc	1 0 7 is_stmt 0
	mov	%g0, %i1
.Ltmp106:
.LBB1_11:
	.loc	1 42 3 is_stmt 1
	call putchar
	mov	46, %o0
.Ltmp107:
	.loc	1 43 3
	cmp %i0, 10
	bcs	.LBB1_14
	nop
.Ltmp108:
	.loc	1 0 3 is_stmt 0
	sethi 3355443, %i3
	or %i3, 205, %i3
	.loc	1 43 14
	umul %i0, %i3, %i0
	rd %y, %i0
	srl %i0, 3, %i0
.Ltmp109:
.LBB1_13:
	.loc	1 43 60
	sra %i1, 31, %i3
	wr %g0, %i3, %y
	sdiv %i1, %i0, %i3
	.loc	1 43 68
	smul %i3, %i2, %i4
	rd %y, %i4
	srl %i4, 31, %i5
	sra %i4, 2, %i4
	add %i4, %i5, %i4
	smul %i4, 10, %i4
	sub %i3, %i4, %i3
	.loc	1 43 41
	call putchar
	add %i3, 48, %o0
.Ltmp110:
	.loc	1 43 34
	smul %i0, %i2, %i3
	rd %y, %i3
	srl %i3, 31, %i4
	sra %i3, 2, %i3
.Ltmp111:
	.loc	1 43 3
	add %i0, 9, %i0
.Ltmp112:
	.loc	1 43 34
	add %i3, %i4, %i3
.Ltmp113:
	.loc	1 43 3
	cmp %i0, 18
.Ltmp114:
	bgu	.LBB1_13
	mov	%i3, %i0
.Ltmp115:
.LBB1_14:
	.loc	1 44 3 is_stmt 1
	call putchar
	mov	10, %o0
.Ltmp116:
	.loc	1 45 1
	ret
	restore
.Ltmp117:
.Lfunc_end1:
	.size	print_fixed, .Lfunc_end1-print_fixed
	.cfi_endproc

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"square roots"
	.size	.L.str, 13

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"double:"
	.size	.L.str.1, 8

	.type	inputs,@object
	.data
	.p2align	3
inputs:
	.word	1073741824
	.word	0
	.word	1074266112
	.word	0
	.word	1076101120
	.word	0
	.word	1070596096
	.word	0
	.word	1093567616
	.word	0
	.word	1086856406
	.word	3367254360
	.size	inputs, 48

	.type	.L.str.2,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.2:
	.asciz	"float:"
	.size	.L.str.2, 7

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Ltmp2-.Lfunc_begin0
	.word	.Ltmp12-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	.Ltmp12-.Lfunc_begin0
	.word	.Ltmp22-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	1
	.byte	159
	.word	.Ltmp22-.Lfunc_begin0
	.word	.Ltmp32-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	2
	.byte	159
	.word	.Ltmp32-.Lfunc_begin0
	.word	.Ltmp42-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	3
	.byte	159
	.word	.Ltmp42-.Lfunc_begin0
	.word	.Ltmp52-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	4
	.byte	159
	.word	.Ltmp52-.Lfunc_begin0
	.word	.Ltmp61-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	5
	.byte	159
	.word	.Ltmp61-.Lfunc_begin0
	.word	.Ltmp64-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	6
	.byte	159
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	72
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp20-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	72
	.word	.Ltmp23-.Lfunc_begin0
	.word	.Ltmp30-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	72
	.word	.Ltmp33-.Lfunc_begin0
	.word	.Ltmp40-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	72
	.word	.Ltmp43-.Lfunc_begin0
	.word	.Ltmp50-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	72
	.word	.Ltmp53-.Lfunc_begin0
	.word	.Ltmp60-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	72
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp5-.Lfunc_begin0
	.word	.Ltmp7-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	.Ltmp9-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	.Ltmp11-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	2
	.byte	142
	.byte	120
	.word	.Ltmp15-.Lfunc_begin0
	.word	.Ltmp17-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	.Ltmp19-.Lfunc_begin0
	.word	.Ltmp20-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	.Ltmp21-.Lfunc_begin0
	.word	.Ltmp25-.Lfunc_begin0
	.half	2
	.byte	142
	.byte	112
	.word	.Ltmp25-.Lfunc_begin0
	.word	.Ltmp27-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	.Ltmp29-.Lfunc_begin0
	.word	.Ltmp30-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	.Ltmp31-.Lfunc_begin0
	.word	.Ltmp35-.Lfunc_begin0
	.half	2
	.byte	142
	.byte	104
	.word	.Ltmp35-.Lfunc_begin0
	.word	.Ltmp37-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	.Ltmp39-.Lfunc_begin0
	.word	.Ltmp40-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	.Ltmp41-.Lfunc_begin0
	.word	.Ltmp45-.Lfunc_begin0
	.half	2
	.byte	142
	.byte	96
	.word	.Ltmp45-.Lfunc_begin0
	.word	.Ltmp47-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	.Ltmp49-.Lfunc_begin0
	.word	.Ltmp50-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	.Ltmp51-.Lfunc_begin0
	.word	.Ltmp55-.Lfunc_begin0
	.half	2
	.byte	142
	.byte	88
	.word	.Ltmp55-.Lfunc_begin0
	.word	.Ltmp57-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	.Ltmp59-.Lfunc_begin0
	.word	.Ltmp60-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	73
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	10
	.byte	136
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	159
	.word	.Ltmp9-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	13
	.byte	136
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	17
	.byte	1
	.byte	34
	.byte	159
	.word	.Ltmp16-.Lfunc_begin0
	.word	.Ltmp18-.Lfunc_begin0
	.half	10
	.byte	139
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	159
	.word	.Ltmp19-.Lfunc_begin0
	.word	.Ltmp20-.Lfunc_begin0
	.half	13
	.byte	139
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	17
	.byte	1
	.byte	34
	.byte	159
	.word	.Ltmp26-.Lfunc_begin0
	.word	.Ltmp28-.Lfunc_begin0
	.half	10
	.byte	139
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	159
	.word	.Ltmp29-.Lfunc_begin0
	.word	.Ltmp30-.Lfunc_begin0
	.half	13
	.byte	139
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	17
	.byte	1
	.byte	34
	.byte	159
	.word	.Ltmp36-.Lfunc_begin0
	.word	.Ltmp38-.Lfunc_begin0
	.half	10
	.byte	139
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	159
	.word	.Ltmp39-.Lfunc_begin0
	.word	.Ltmp40-.Lfunc_begin0
	.half	13
	.byte	139
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	17
	.byte	1
	.byte	34
	.byte	159
	.word	.Ltmp46-.Lfunc_begin0
	.word	.Ltmp48-.Lfunc_begin0
	.half	10
	.byte	139
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	159
	.word	.Ltmp49-.Lfunc_begin0
	.word	.Ltmp50-.Lfunc_begin0
	.half	13
	.byte	139
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	17
	.byte	1
	.byte	34
	.byte	159
	.word	.Ltmp56-.Lfunc_begin0
	.word	.Ltmp58-.Lfunc_begin0
	.half	10
	.byte	138
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	159
	.word	.Ltmp59-.Lfunc_begin0
	.word	.Ltmp60-.Lfunc_begin0
	.half	13
	.byte	138
	.byte	0
	.byte	17
	.byte	192
	.byte	0
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	17
	.byte	1
	.byte	34
	.byte	159
	.word	0
	.word	0
.Ldebug_loc4:
	.word	.Ltmp65-.Lfunc_begin0
	.word	.Ltmp67-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	33
	.word	.Ltmp69-.Lfunc_begin0
	.word	.Ltmp70-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	33
	.word	0
	.word	0
.Ldebug_loc5:
	.word	.Ltmp66-.Lfunc_begin0
	.word	.Ltmp68-.Lfunc_begin0
	.half	9
	.byte	138
	.byte	0
	.byte	17
	.byte	32
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	159
	.word	.Ltmp69-.Lfunc_begin0
	.word	.Ltmp70-.Lfunc_begin0
	.half	12
	.byte	138
	.byte	0
	.byte	17
	.byte	32
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	17
	.byte	1
	.byte	34
	.byte	159
	.word	0
	.word	0
.Ldebug_loc6:
	.word	.Ltmp74-.Lfunc_begin0
	.word	.Ltmp76-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	33
	.word	.Ltmp78-.Lfunc_begin0
	.word	.Ltmp79-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	33
	.word	0
	.word	0
.Ldebug_loc7:
	.word	.Ltmp75-.Lfunc_begin0
	.word	.Ltmp77-.Lfunc_begin0
	.half	9
	.byte	136
	.byte	0
	.byte	17
	.byte	32
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	159
	.word	.Ltmp78-.Lfunc_begin0
	.word	.Ltmp79-.Lfunc_begin0
	.half	12
	.byte	136
	.byte	0
	.byte	17
	.byte	32
	.byte	28
	.byte	17
	.byte	127
	.byte	27
	.byte	17
	.byte	1
	.byte	34
	.byte	159
	.word	0
	.word	0
.Ldebug_loc8:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp85-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc9:
	.word	.Ltmp82-.Lfunc_begin0
	.word	.Ltmp85-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	0
	.word	0
.Ldebug_loc10:
	.word	.Ltmp82-.Lfunc_begin0
	.word	.Ltmp85-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	1
	.byte	159
	.word	.Ltmp85-.Lfunc_begin0
	.word	.Ltmp88-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp109-.Lfunc_begin0
	.word	.Ltmp112-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp113-.Lfunc_begin0
	.word	.Ltmp114-.Lfunc_begin0
	.half	1
	.byte	107
	.word	.Ltmp114-.Lfunc_begin0
	.word	.Ltmp115-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc11:
	.word	.Ltmp83-.Lfunc_begin0
	.word	.Ltmp90-.Lfunc_begin0
	.half	2
	.byte	144
	.byte	72
	.word	0
	.word	0
.Ldebug_loc12:
	.word	.Ltmp89-.Lfunc_begin0
	.word	.Ltmp94-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc13:
	.word	.Ltmp91-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc14:
	.word	.Ltmp96-.Lfunc_begin0
	.word	.Ltmp101-.Lfunc_begin0
	.half	1
	.byte	108
	.word	.Ltmp101-.Lfunc_begin0
	.word	.Ltmp103-.Lfunc_begin0
	.half	1
	.byte	109
	.word	.Ltmp103-.Lfunc_begin0
	.word	.Ltmp104-.Lfunc_begin0
	.half	1
	.byte	108
	.word	0
	.word	0
.Ldebug_loc15:
	.word	.Ltmp94-.Lfunc_begin0
	.word	.Ltmp97-.Lfunc_begin0
	.half	1
	.byte	107
	.word	.Ltmp97-.Lfunc_begin0
	.word	.Ltmp98-.Lfunc_begin0
	.half	1
	.byte	82
	.word	.Ltmp98-.Lfunc_begin0
	.word	.Ltmp100-.Lfunc_begin0
	.half	1
	.byte	107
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
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	2
	.byte	24
	.byte	0
	.byte	0
	.byte	3
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	4
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	5
	.byte	53
	.byte	0
	.byte	73
	.byte	19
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
	.byte	9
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
	.byte	10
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
	.byte	11
	.byte	11
	.byte	1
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
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	14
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
	.byte	15
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	85
	.byte	23
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	16
	.byte	5
	.byte	0
	.byte	2
	.byte	23
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	17
	.byte	52
	.byte	0
	.byte	2
	.byte	23
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	18
	.byte	11
	.byte	1
	.byte	85
	.byte	23
	.byte	0
	.byte	0
	.byte	19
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
	.byte	20
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	21
	.ascii	"\211\202\001"
	.byte	0
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	0
	.byte	0
	.byte	22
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
	.byte	23
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	24
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	25
	.byte	38
	.byte	0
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
	.byte	0
	.byte	0
	.byte	27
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
	.byte	28
	.byte	52
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	29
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
	.byte	32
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
	.word	.Lfunc_end1-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55
	.byte	1
	.byte	7
	.byte	5
	.byte	3
	.word	inputs
	.byte	3
	.word	67
	.byte	4
	.word	79
	.byte	6
	.byte	0
	.byte	5
	.word	72
	.byte	6
	.word	.Linfo_string4
	.byte	4
	.byte	8
	.byte	7
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	6
	.word	.Linfo_string6
	.byte	5
	.byte	4
	.byte	6
	.word	.Linfo_string7
	.byte	4
	.byte	4
	.byte	6
	.word	.Linfo_string8
	.byte	6
	.byte	1
	.byte	8
	.word	.Linfo_string9
	.byte	1
	.byte	9

	.word	72
	.byte	1
	.byte	9
	.word	.Linfo_string10
	.byte	1
	.byte	9
	.word	72
	.byte	10
	.word	.Linfo_string11
	.byte	1
	.byte	10
	.word	72
	.byte	11
	.byte	10
	.word	.Linfo_string12
	.byte	1
	.byte	11
	.word	86
	.byte	0
	.byte	0
	.byte	8
	.word	.Linfo_string13
	.byte	1
	.byte	15

	.word	93
	.byte	1
	.byte	9
	.word	.Linfo_string10
	.byte	1
	.byte	15
	.word	93
	.byte	10
	.word	.Linfo_string11
	.byte	1
	.byte	16
	.word	93
	.byte	11
	.byte	10
	.word	.Linfo_string12
	.byte	1
	.byte	17
	.word	86
	.byte	0
	.byte	0
	.byte	12
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string20
	.byte	1
	.byte	47

	.word	86

	.byte	13
	.word	.Ltmp2
	.word	.Ltmp61-.Ltmp2
	.byte	14
	.word	.Ldebug_loc0
	.word	.Linfo_string12
	.byte	1
	.byte	50
	.word	86
	.byte	15
	.word	107
	.word	.Ldebug_ranges0
	.byte	1
	.byte	51
	.byte	17
	.byte	16
	.word	.Ldebug_loc1
	.word	119
	.byte	17
	.word	.Ldebug_loc2
	.word	130
	.byte	18
	.word	.Ldebug_ranges1
	.byte	17
	.word	.Ldebug_loc3
	.word	142
	.byte	0
	.byte	0
	.byte	0
	.byte	19
	.word	155
	.word	.Ltmp63
	.word	.Ltmp70-.Ltmp63
	.byte	1
	.byte	55
	.byte	15
	.byte	20
	.byte	2
	.byte	144
	.byte	32
	.word	167
	.byte	17
	.word	.Ldebug_loc4
	.word	178
	.byte	13
	.word	.Ltmp66
	.word	.Ltmp70-.Ltmp66
	.byte	17
	.word	.Ldebug_loc5
	.word	190
	.byte	0
	.byte	0
	.byte	19
	.word	155
	.word	.Ltmp72
	.word	.Ltmp79-.Ltmp72
	.byte	1
	.byte	56
	.byte	15
	.byte	20
	.byte	2
	.byte	144
	.byte	32
	.word	167
	.byte	17
	.word	.Ldebug_loc6
	.word	178
	.byte	13
	.word	.Ltmp75
	.word	.Ltmp79-.Ltmp75
	.byte	17
	.word	.Ldebug_loc7
	.word	190
	.byte	0
	.byte	0
	.byte	21
	.word	501
	.word	.Ltmp1
	.byte	21
	.word	501
	.word	.Ltmp2
	.byte	21
	.word	528
	.word	.Ltmp12
	.byte	21
	.word	528
	.word	.Ltmp22
	.byte	21
	.word	528
	.word	.Ltmp32
	.byte	21
	.word	528
	.word	.Ltmp42
	.byte	21
	.word	528
	.word	.Ltmp52
	.byte	21
	.word	528
	.word	.Ltmp61
	.byte	21
	.word	501
	.word	.Ltmp62
	.byte	21
	.word	528
	.word	.Ltmp71
	.byte	21
	.word	528
	.word	.Ltmp80
	.byte	0
	.byte	22
	.word	.Linfo_string14
	.byte	1
	.byte	5

	.word	86


	.byte	23
	.word	518
	.byte	0
	.byte	24
	.word	523
	.byte	25
	.word	100
	.byte	26
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string21
	.byte	1
	.byte	32

	.byte	27
	.word	.Ldebug_loc11
	.word	.Linfo_string24
	.byte	1
	.byte	32
	.word	72
	.byte	27
	.word	.Ldebug_loc8
	.word	.Linfo_string22
	.byte	1
	.byte	32
	.word	86
	.byte	14
	.word	.Ldebug_loc10
	.word	.Linfo_string23
	.byte	1
	.byte	33
	.word	86
	.byte	14
	.word	.Ldebug_loc12
	.word	.Linfo_string25
	.byte	1
	.byte	35
	.word	86
	.byte	14
	.word	.Ldebug_loc13
	.word	.Linfo_string26
	.byte	1
	.byte	36
	.word	86
	.byte	13
	.word	.Ltmp82
	.word	.Ltmp88-.Ltmp82
	.byte	14
	.word	.Ldebug_loc9
	.word	.Linfo_string12
	.byte	1
	.byte	34
	.word	86
	.byte	0
	.byte	19
	.word	725
	.word	.Ltmp95
	.word	.Ltmp104-.Ltmp95
	.byte	1
	.byte	41
	.byte	3
	.byte	16
	.word	.Ldebug_loc15
	.word	733
	.byte	28
	.byte	2
	.byte	145
	.byte	116
	.word	744
	.byte	17
	.word	.Ldebug_loc14
	.word	755
	.byte	0
	.byte	21
	.word	779
	.word	.Ltmp102
	.byte	21
	.word	779
	.word	.Ltmp107
	.byte	21
	.word	779
	.word	.Ltmp110
	.byte	21
	.word	779
	.word	.Ltmp116
	.byte	0
	.byte	29
	.word	.Linfo_string15
	.byte	1
	.byte	21

	.byte	1
	.byte	9
	.word	.Linfo_string16
	.byte	1
	.byte	21
	.word	86
	.byte	10
	.word	.Linfo_string17
	.byte	1
	.byte	22
	.word	767
	.byte	10
	.word	.Linfo_string18
	.byte	1
	.byte	23
	.word	86
	.byte	0
	.byte	3
	.word	100
	.byte	4
	.word	79
	.byte	12
	.byte	0
	.byte	22
	.word	.Linfo_string19
	.byte	1
	.byte	4

	.word	86


	.byte	23
	.word	86
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp20-.Lfunc_begin0
	.word	.Ltmp23-.Lfunc_begin0
	.word	.Ltmp30-.Lfunc_begin0
	.word	.Ltmp33-.Lfunc_begin0
	.word	.Ltmp40-.Lfunc_begin0
	.word	.Ltmp43-.Lfunc_begin0
	.word	.Ltmp50-.Lfunc_begin0
	.word	.Ltmp53-.Lfunc_begin0
	.word	.Ltmp60-.Lfunc_begin0
	.word	0
	.word	0
.Ldebug_ranges1:
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp16-.Lfunc_begin0
	.word	.Ltmp20-.Lfunc_begin0
	.word	.Ltmp26-.Lfunc_begin0
	.word	.Ltmp30-.Lfunc_begin0
	.word	.Ltmp36-.Lfunc_begin0
	.word	.Ltmp40-.Lfunc_begin0
	.word	.Ltmp46-.Lfunc_begin0
	.word	.Ltmp50-.Lfunc_begin0
	.word	.Ltmp56-.Lfunc_begin0
	.word	.Ltmp60-.Lfunc_begin0
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"float_sqrt.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"inputs"
.Linfo_string4:
	.asciz	"double"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"int"
.Linfo_string7:
	.asciz	"float"
.Linfo_string8:
	.asciz	"char"
.Linfo_string9:
	.asciz	"newton"
.Linfo_string10:
	.asciz	"x"
.Linfo_string11:
	.asciz	"r"
.Linfo_string12:
	.asciz	"i"
.Linfo_string13:
	.asciz	"newton_float"
.Linfo_string14:
	.asciz	"puts"
.Linfo_string15:
	.asciz	"print_int"
.Linfo_string16:
	.asciz	"n"
.Linfo_string17:
	.asciz	"digits"
.Linfo_string18:
	.asciz	"k"
.Linfo_string19:
	.asciz	"putchar"
.Linfo_string20:
	.asciz	"main"
.Linfo_string21:
	.asciz	"print_fixed"
.Linfo_string22:
	.asciz	"decimals"
.Linfo_string23:
	.asciz	"scale"
.Linfo_string24:
	.asciz	"v"
.Linfo_string25:
	.asciz	"whole"
.Linfo_string26:
	.asciz	"part"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
