	.text
	.file	"fpconv.c"
	.file	1 "./fpconv.c"
	.globl	__fixdfdi
	.p2align	2
	.type	__fixdfdi,@function
__fixdfdi:
.Lfunc_begin0:
	.loc	1 64 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 38 26 prologue_end
	srl %i0, 20, %i2
	.loc	1 38 33 is_stmt 0
	and %i2, 2047, %i5
.Ltmp1:
	.loc	1 39 15 is_stmt 1
	sethi 4193280, %i2
	andn %i0, %i2, %i3
.Ltmp2:
	.loc	1 43 7
	cmp %i5, 0
	be	.LBB0_2
	or %i1, %i3, %i2
.Ltmp3:
	.loc	1 0 7 is_stmt 0
	sethi 1024, %i4
	or %i3, %i4, %i3
.Ltmp4:
.LBB0_2:
	.loc	1 67 7 is_stmt 1
	cmp %i2, 0
	be	.LBB0_4
	nop
.Ltmp5:
	.loc	1 0 7 is_stmt 0
	mov	%g0, %i2
	.loc	1 67 7
	cmp %i5, 2047
	be	.LBB0_31
	mov	%i2, %i4
.Ltmp6:
.LBB0_4:
	.loc	1 0 7
	mov	%g0, %o0
.Ltmp7:
	.loc	1 27 7 is_stmt 1
	cmp %i5, 1023
	bcs	.LBB0_9
	mov	%o0, %o1
.Ltmp8:
	.loc	1 28 9
	add %i5, -1087, %i2
	mov	-1, %o0
.Ltmp9:
	.loc	1 28 7 is_stmt 0
	cmp %i2, -65
	bcs	.LBB0_9
	mov	%o0, %o1
.Ltmp10:
	.loc	1 30 7 is_stmt 1
	cmp %i5, 1075
	bcs	.LBB0_8
	nop
.Ltmp11:
	.loc	1 29 21
	add %i5, -1075, %o2
.Ltmp12:
	.loc	1 30 28
	mov	%i3, %o0
	call __ashldi3
	mov	%i1, %o1
.Ltmp13:
.LBB0_9:
	.loc	1 60 7
	cmp %i0, -1
	ble	.LBB0_10
	nop
.Ltmp14:
.LBB0_20:
	.loc	1 0 7 is_stmt 0
	sethi 2097151, %i0
.Ltmp15:
	or %i0, 1023, %i0
	mov	1, %i1
.Ltmp16:
	.loc	1 61 10 is_stmt 1
	cmp %o0, %i0
	mov	%g0, %i3
.Ltmp17:
	bcc	.LBB0_21
	mov	%i1, %i2
.Ltmp18:
	cmp %o1, -1
	be	.LBB0_23
	nop
.Ltmp19:
.LBB0_24:
	cmp %o0, %i0
	bne	.LBB0_25
	nop
.Ltmp20:
.LBB0_26:
	cmp %i1, 0
	be	.LBB0_27
	nop
.Ltmp21:
.LBB0_28:
	cmp %i1, 0
	bne	.LBB0_30
	nop
.Ltmp22:
.LBB0_29:
	.loc	1 0 10 is_stmt 0
	mov	%i0, %o0
.Ltmp23:
.LBB0_30:
	mov	%o0, %i2
	ba .LBB0_31
	mov	%o1, %i4
.Ltmp24:
.LBB0_21:
	.loc	1 61 10
	cmp %o1, -1
	bne	.LBB0_24
	mov	%i3, %i2
.Ltmp25:
.LBB0_23:
	cmp %o0, %i0
	be	.LBB0_26
	mov	%i3, %i1
.Ltmp26:
.LBB0_25:
	.loc	1 0 10
	mov	%i2, %i1
	.loc	1 61 10
	cmp %i1, 0
	bne	.LBB0_28
	nop
.Ltmp27:
.LBB0_27:
	cmp %i1, 0
	be	.LBB0_29
	mov	-1, %o1
	ba .LBB0_30
	nop
.Ltmp28:
.LBB0_8:
	.loc	1 0 10
	mov	1075, %i2
.Ltmp29:
	.loc	1 31 15 is_stmt 1
	sub %i2, %i5, %o2
	.loc	1 31 12 is_stmt 0
	mov	%i3, %o0
	call __lshrdi3
	mov	%i1, %o1
.Ltmp30:
	.loc	1 60 7 is_stmt 1
	cmp %i0, -1
	bg	.LBB0_20
	nop
.Ltmp31:
.LBB0_10:
	.loc	1 0 7 is_stmt 0
	sethi 2097152, %i2
	mov	1, %i0
.Ltmp32:
	.loc	1 60 34
	cmp %o0, %i2
	mov	%g0, %i4
	bleu	.LBB0_11
	mov	%i0, %i1
.Ltmp33:
	cmp %o1, 0
	be	.LBB0_13
	nop
.Ltmp34:
.LBB0_14:
	cmp %o0, %i2
	be	.LBB0_16
	nop
.Ltmp35:
.LBB0_15:
	.loc	1 0 34
	mov	%i1, %i0
.Ltmp36:
.LBB0_16:
	.loc	1 60 24
	subcc %i4, %o1, %i3
.Ltmp37:
	subxcc %i4, %o0, %i1
.Ltmp38:
	cmp %i0, 0
	bne	.LBB0_18
	nop
.Ltmp39:
	.loc	1 0 24
	mov	%i3, %i4
.Ltmp40:
.LBB0_18:
	.loc	1 60 24
	cmp %i0, 0
	bne	.LBB0_31
	nop
.Ltmp41:
	.loc	1 0 24
	mov	%i1, %i2
.Ltmp42:
.LBB0_31:
	.loc	1 69 1 is_stmt 1
	mov	%i2, %i0
	ret
	restore %g0, %i4, %o1
.LBB0_11:
.Ltmp43:
	.loc	1 60 34
	cmp %o1, 0
	bne	.LBB0_14
	mov	%i4, %i1
.Ltmp44:
.LBB0_13:
	cmp %o0, %i2
	bne	.LBB0_15
	mov	%i4, %i0
	ba .LBB0_16
	nop
.Ltmp45:
.Lfunc_end0:
	.size	__fixdfdi, .Lfunc_end0-__fixdfdi
	.cfi_endproc

	.globl	__fixunsdfdi
	.p2align	2
	.type	__fixunsdfdi,@function
__fixunsdfdi:
.Lfunc_begin1:
	.loc	1 71 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i0, %i2
.Ltmp46:
	.loc	1 38 26 prologue_end
	srl %i0, 20, %i0
	.loc	1 38 33 is_stmt 0
	and %i0, 2047, %i3
.Ltmp47:
	.loc	1 39 15 is_stmt 1
	sethi 4193280, %i0
	andn %i2, %i0, %o0
.Ltmp48:
	.loc	1 0 15 is_stmt 0
	mov	1, %i4
.Ltmp49:
	.loc	1 41 17 is_stmt 1
	cmp %i3, 2047
	mov	%g0, %i0
	be	.LBB1_2
	mov	%i4, %i5
.Ltmp50:
	.loc	1 0 17 is_stmt 0
	mov	%i0, %i5
.Ltmp51:
.LBB1_2:
	.loc	1 41 26
	or %i1, %o0, %g2
	cmp %g2, 0
	bne	.LBB1_3
	nop
.Ltmp52:
	.loc	1 43 7 is_stmt 1
	cmp %i3, 0
	bne	.LBB1_11
	mov	%i0, %i4
.Ltmp53:
.LBB1_4:
	.loc	1 74 11
	cmp %i3, 1023
	bcc	.LBB1_5
	nop
	ba .LBB1_13
	nop
.Ltmp54:
.LBB1_3:
	.loc	1 43 7
	cmp %i3, 0
	be	.LBB1_4
	nop
.Ltmp55:
.LBB1_11:
	.loc	1 0 7 is_stmt 0
	sethi 1024, %g2
.Ltmp56:
	.loc	1 74 11 is_stmt 1
	cmp %i3, 1023
	bcs	.LBB1_13
	or %o0, %g2, %o0
.Ltmp57:
.LBB1_5:
	cmp %i2, 0
	bl	.LBB1_13
	nop
.Ltmp58:
	.loc	1 0 0 is_stmt 0
	and %i4, %i5, %i2
.Ltmp59:
	.loc	1 74 11
	cmp %i2, 0
	bne	.LBB1_16
	mov	%i0, %o1
.Ltmp60:
	.loc	1 28 9 is_stmt 1
	add %i3, -1087, %i2
.Ltmp61:
	.loc	1 0 9 is_stmt 0
	mov	-1, %i0
.Ltmp62:
	.loc	1 28 7
	cmp %i2, -65
	bcs	.LBB1_16
	mov	%i0, %o1
.Ltmp63:
	.loc	1 30 7 is_stmt 1
	cmp %i3, 1075
	bcs	.LBB1_14
	nop
.Ltmp64:
	.loc	1 29 21
	add %i3, -1075, %o2
.Ltmp65:
	.loc	1 30 28
	call __ashldi3
	mov	%i1, %o1
.Ltmp66:
	.loc	1 0 28 is_stmt 0
	ba .LBB1_15
	nop
.Ltmp67:
.LBB1_13:
	ba .LBB1_16
	mov	%i0, %o1
.Ltmp68:
.LBB1_14:
	mov	1075, %i0
	.loc	1 31 15 is_stmt 1
	sub %i0, %i3, %o2
	.loc	1 31 12 is_stmt 0
	call __lshrdi3
	mov	%i1, %o1
.Ltmp69:
.LBB1_15:
	.loc	1 0 0
	mov	%o0, %i0
.Ltmp70:
.LBB1_16:
	.loc	1 76 1 is_stmt 1
	ret
	restore %g0, %o1, %o1
.Ltmp71:
.Lfunc_end1:
	.size	__fixunsdfdi, .Lfunc_end1-__fixunsdfdi
	.cfi_endproc

	.globl	__fixsfdi
	.p2align	2
	.type	__fixsfdi,@function
__fixsfdi:
.Lfunc_begin2:
	.loc	1 78 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp72:
	.loc	1 50 26 prologue_end
	srl %i0, 23, %i1
	.loc	1 50 33 is_stmt 0
	and %i1, 255, %i4
.Ltmp73:
	.loc	1 51 15 is_stmt 1
	sethi 4186112, %i1
	andn %i0, %i1, %i1
.Ltmp74:
	.loc	1 55 7
	cmp %i4, 0
	be	.LBB2_2
	mov	%i1, %i2
.Ltmp75:
	.loc	1 0 7 is_stmt 0
	sethi 8192, %i2
	or %i1, %i2, %i2
.Ltmp76:
.LBB2_2:
	.loc	1 81 7 is_stmt 1
	cmp %i1, 0
	be	.LBB2_4
	nop
.Ltmp77:
	.loc	1 0 7 is_stmt 0
	mov	%g0, %i3
	.loc	1 81 7
	cmp %i4, 255
	be	.LBB2_31
	mov	%i3, %i1
.Ltmp78:
.LBB2_4:
	.loc	1 0 7
	mov	%g0, %o0
.Ltmp79:
	.loc	1 27 7 is_stmt 1
	cmp %i4, 127
	bcs	.LBB2_9
	mov	%o0, %o1
.Ltmp80:
	.loc	1 28 9
	add %i4, -191, %i1
	mov	-1, %o0
.Ltmp81:
	.loc	1 28 7 is_stmt 0
	cmp %i1, -65
	bcs	.LBB2_9
	mov	%o0, %o1
.Ltmp82:
	.loc	1 30 7 is_stmt 1
	cmp %i4, 150
	bcs	.LBB2_8
	nop
.Ltmp83:
	.loc	1 29 21
	add %i4, -150, %o2
.Ltmp84:
	.loc	1 0 21 is_stmt 0
	mov	%g0, %o0
.Ltmp85:
	.loc	1 30 28 is_stmt 1
	call __ashldi3
	mov	%i2, %o1
.Ltmp86:
.LBB2_9:
	.loc	1 60 7
	cmp %i0, -1
	ble	.LBB2_10
	nop
.Ltmp87:
.LBB2_20:
	.loc	1 0 7 is_stmt 0
	sethi 2097151, %i0
.Ltmp88:
	or %i0, 1023, %i0
	mov	1, %i1
	.loc	1 61 10 is_stmt 1
	cmp %o0, %i0
	mov	%g0, %i3
	bcc	.LBB2_21
	mov	%i1, %i2
.Ltmp89:
	cmp %o1, -1
	be	.LBB2_23
	nop
.Ltmp90:
.LBB2_24:
	cmp %o0, %i0
	bne	.LBB2_25
	nop
.Ltmp91:
.LBB2_26:
	cmp %i1, 0
	be	.LBB2_27
	nop
.Ltmp92:
.LBB2_28:
	cmp %i1, 0
	bne	.LBB2_30
	nop
.Ltmp93:
.LBB2_29:
	.loc	1 0 10 is_stmt 0
	mov	%i0, %o0
.Ltmp94:
.LBB2_30:
	mov	%o0, %i3
	ba .LBB2_31
	mov	%o1, %i1
.Ltmp95:
.LBB2_21:
	.loc	1 61 10
	cmp %o1, -1
	bne	.LBB2_24
	mov	%i3, %i2
.Ltmp96:
.LBB2_23:
	cmp %o0, %i0
	be	.LBB2_26
	mov	%i3, %i1
.Ltmp97:
.LBB2_25:
	.loc	1 0 10
	mov	%i2, %i1
	.loc	1 61 10
	cmp %i1, 0
	bne	.LBB2_28
	nop
.Ltmp98:
.LBB2_27:
	cmp %i1, 0
	be	.LBB2_29
	mov	-1, %o1
	ba .LBB2_30
	nop
.Ltmp99:
.LBB2_8:
	.loc	1 0 10
	mov	150, %i1
.Ltmp100:
	.loc	1 31 15 is_stmt 1
	sub %i1, %i4, %o2
	mov	%g0, %o0
	.loc	1 31 12 is_stmt 0
	call __lshrdi3
	mov	%i2, %o1
.Ltmp101:
	.loc	1 60 7 is_stmt 1
	cmp %i0, -1
	bg	.LBB2_20
	nop
.Ltmp102:
.LBB2_10:
	.loc	1 0 7 is_stmt 0
	sethi 2097152, %i3
	mov	1, %i0
.Ltmp103:
	.loc	1 60 34
	cmp %o0, %i3
	mov	%g0, %i1
	bleu	.LBB2_11
	mov	%i0, %i2
.Ltmp104:
	cmp %o1, 0
	be	.LBB2_13
	nop
.Ltmp105:
.LBB2_14:
	cmp %o0, %i3
	be	.LBB2_16
	nop
.Ltmp106:
.LBB2_15:
	.loc	1 0 34
	mov	%i2, %i0
.Ltmp107:
.LBB2_16:
	.loc	1 60 24
	subcc %i1, %o1, %i4
.Ltmp108:
	subxcc %i1, %o0, %i2
.Ltmp109:
	cmp %i0, 0
	bne	.LBB2_18
	nop
.Ltmp110:
	.loc	1 0 24
	mov	%i4, %i1
.Ltmp111:
.LBB2_18:
	.loc	1 60 24
	cmp %i0, 0
	bne	.LBB2_31
	nop
.Ltmp112:
	.loc	1 0 24
	mov	%i2, %i3
.LBB2_31:
	.loc	1 83 1 is_stmt 1
	ret
	restore %g0, %i3, %o0
.LBB2_11:
.Ltmp113:
	.loc	1 60 34
	cmp %o1, 0
	bne	.LBB2_14
	mov	%i1, %i2
.Ltmp114:
.LBB2_13:
	cmp %o0, %i3
	bne	.LBB2_15
	mov	%i1, %i0
	ba .LBB2_16
	nop
.Ltmp115:
.Lfunc_end2:
	.size	__fixsfdi, .Lfunc_end2-__fixsfdi
	.cfi_endproc

	.globl	__fixunssfdi
	.p2align	2
	.type	__fixunssfdi,@function
__fixunssfdi:
.Lfunc_begin3:
	.loc	1 85 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i0, %i1
.Ltmp116:
	.loc	1 50 26 prologue_end
	srl %i0, 23, %i0
	.loc	1 50 33 is_stmt 0
	and %i0, 255, %i2
.Ltmp117:
	.loc	1 51 15 is_stmt 1
	sethi 4186112, %i0
	andn %i1, %i0, %o1
.Ltmp118:
	.loc	1 0 15 is_stmt 0
	mov	1, %i3
	.loc	1 53 17 is_stmt 1
	cmp %i2, 255
	mov	%g0, %i0
	be	.LBB3_1
	mov	%i3, %i4
.Ltmp119:
	.loc	1 53 25 is_stmt 0
	cmp %o1, 0
	be	.LBB3_10
	mov	%i0, %i4
.Ltmp120:
.LBB3_2:
	.loc	1 55 7 is_stmt 1
	cmp %i2, 0
	be	.LBB3_3
	nop
.Ltmp121:
.LBB3_11:
	.loc	1 0 7 is_stmt 0
	sethi 8192, %i5
.Ltmp122:
	.loc	1 88 11 is_stmt 1
	cmp %i2, 127
	bcc	.LBB3_4
	or %o1, %i5, %o1
	ba .LBB3_13
	nop
.Ltmp123:
.LBB3_1:
	.loc	1 53 25
	cmp %o1, 0
	bne	.LBB3_2
	nop
.Ltmp124:
.LBB3_10:
	.loc	1 55 7
	cmp %i2, 0
	bne	.LBB3_11
	mov	%i0, %i3
.Ltmp125:
.LBB3_3:
	.loc	1 88 11
	cmp %i2, 127
	bcs	.LBB3_13
	nop
.Ltmp126:
.LBB3_4:
	cmp %i1, 0
	bl	.LBB3_13
	nop
.Ltmp127:
	.loc	1 0 0 is_stmt 0
	and %i3, %i4, %i1
.Ltmp128:
	.loc	1 88 11
	cmp %i1, 0
	bne	.LBB3_16
	mov	%i0, %i1
.Ltmp129:
	.loc	1 28 9 is_stmt 1
	add %i2, -191, %i1
.Ltmp130:
	.loc	1 0 9 is_stmt 0
	mov	-1, %i0
.Ltmp131:
	.loc	1 28 7
	cmp %i1, -65
	bcs	.LBB3_16
	mov	%i0, %i1
.Ltmp132:
	.loc	1 30 7 is_stmt 1
	cmp %i2, 150
	bcs	.LBB3_14
	nop
.Ltmp133:
	.loc	1 29 21
	add %i2, -150, %o2
.Ltmp134:
	.loc	1 30 28
	call __ashldi3
	mov	%g0, %o0
.Ltmp135:
	.loc	1 0 28 is_stmt 0
	ba .LBB3_15
	nop
.Ltmp136:
.LBB3_13:
	.loc	1 90 1 is_stmt 1
	ret
	restore %g0, %i0, %o1
.Ltmp137:
.LBB3_14:
	.loc	1 0 1 is_stmt 0
	mov	150, %i0
.Ltmp138:
	.loc	1 31 15 is_stmt 1
	sub %i0, %i2, %o2
	.loc	1 31 12 is_stmt 0
	call __lshrdi3
	mov	%g0, %o0
.Ltmp139:
.LBB3_15:
	.loc	1 0 0
	mov	%o0, %i0
	mov	%o1, %i1
.Ltmp140:
.LBB3_16:
	.loc	1 90 1 is_stmt 1
	ret
	restore
.Ltmp141:
.Lfunc_end3:
	.size	__fixunssfdi, .Lfunc_end3-__fixunssfdi
	.cfi_endproc

	.globl	__floatdidf
	.p2align	2
	.type	__floatdidf,@function
__floatdidf:
.Lfunc_begin4:
	.loc	1 128 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i2
.Ltmp142:
	mov	%g0, %i1
.Ltmp143:
	.loc	1 128 53 prologue_end
	subcc %i1, %i2, %i4
	subxcc %i1, %i0, %i3
	cmp %i0, 0
	bl	.LBB4_2
	nop
.Ltmp144:
	.loc	1 0 53 is_stmt 0
	mov	%i2, %i4
.Ltmp145:
.LBB4_2:
	.loc	1 128 53
	cmp %i0, 0
	bl	.LBB4_4
	nop
.Ltmp146:
	.loc	1 0 53
	mov	%i0, %i3
.Ltmp147:
.LBB4_4:
	.loc	1 116 19 is_stmt 1
	or %i2, %i0, %i2
	.loc	1 116 9 is_stmt 0
	cmp %i2, 0
	be	.LBB4_5
	nop
.Ltmp148:
	.loc	1 97 3 is_stmt 1
	cmp %i3, 0
	bl	.LBB4_7
	mov	%g0, %i1
.Ltmp149:
	.loc	1 0 3 is_stmt 0
	mov	1086, %i2
.Ltmp150:
.LBB4_9:
	.loc	1 98 7 is_stmt 1
	sll %i3, 1, %i3
.Ltmp151:
	srl %i4, 31, %i5
	or %i3, %i5, %i3
.Ltmp152:
	sll %i4, 1, %i4
.Ltmp153:
	.loc	1 97 3
	cmp %i3, -1
	bg	.LBB4_9
	add %i2, -1, %i2
	ba .LBB4_10
	nop
.Ltmp154:
.LBB4_5:
	.loc	1 117 7
	cmp %i0, 0
	bl	.LBB4_18
	mov	%i1, %i2
	ba .LBB4_19
	nop
.Ltmp155:
.LBB4_7:
	.loc	1 0 7 is_stmt 0
	sethi 2097152, %i3
.Ltmp156:
	mov	1086, %i2
	mov	%i1, %i4
.Ltmp157:
.LBB4_10:
	.loc	1 103 13 is_stmt 1
	sll %i3, 21, %g3
	.loc	1 104 16
	and %i4, 2046, %g2
.Ltmp158:
	.loc	1 0 16 is_stmt 0
	mov	1, %i5
.Ltmp159:
	.loc	1 106 12 is_stmt 1
	cmp %g2, 1024
.Ltmp160:
	.loc	1 103 13
	srl %i4, 11, %g4
.Ltmp161:
	.loc	1 106 12
	bgu	.LBB4_12
	mov	%i5, %g2
.Ltmp162:
	.loc	1 0 12 is_stmt 0
	mov	%i1, %g2
.Ltmp163:
.LBB4_12:
	or %g4, %g3, %g3
.Ltmp164:
	and %i4, 4094, %i4
	xor %i4, 3072, %i4
	cmp %i4, 0
	srl %i3, 11, %i3
.Ltmp165:
	be	.LBB4_14
	mov	%i5, %i4
.Ltmp166:
	mov	%i1, %i4
.Ltmp167:
.LBB4_14:
	.loc	1 106 19
	or %g2, %i4, %i4
	addcc %g3, %i4, %i4
.Ltmp168:
	addxcc %i3, 0, %i3
.Ltmp169:
	.loc	1 0 19
	sethi 2047, %g2
	or %g2, 1023, %g2
.Ltmp170:
	.loc	1 107 9 is_stmt 1
	cmp %i3, %g2
	bgu	.LBB4_16
	nop
.Ltmp171:
	.loc	1 0 9 is_stmt 0
	mov	%i1, %i5
.Ltmp172:
.LBB4_16:
	.loc	1 107 7
	srl %i4, %i5, %i1
.Ltmp173:
	sll %i3, 1, %i4
.Ltmp174:
	xor %i5, 31, %g2
	sll %i4, %g2, %i4
	or %i1, %i4, %i1
.Ltmp175:
	srl %i3, %i5, %i3
.Ltmp176:
	.loc	1 111 27 is_stmt 1
	add %i2, %i5, %i2
	.loc	1 111 35 is_stmt 0
	sll %i2, 20, %i2
	.loc	1 111 49
	sethi 4193280, %i4
	andn %i3, %i4, %i3
.Ltmp177:
	.loc	1 117 7 is_stmt 1
	cmp %i0, 0
	bge	.LBB4_19
	or %i2, %i3, %i2
.Ltmp178:
.LBB4_18:
	.loc	1 0 7 is_stmt 0
	sethi 2097152, %i0
.Ltmp179:
	or %i2, %i0, %i2
.LBB4_19:
	.loc	1 128 29 is_stmt 1
	ret
	restore %g0, %i2, %o0
.Ltmp180:
.Lfunc_end4:
	.size	__floatdidf, .Lfunc_end4-__floatdidf
	.cfi_endproc

	.globl	__floatundidf
	.p2align	2
	.type	__floatundidf,@function
__floatundidf:
.Lfunc_begin5:
	.loc	1 130 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp181:
	.loc	1 116 19 prologue_end
	or %i1, %i0, %i2
	.loc	1 116 9 is_stmt 0
	cmp %i2, 0
	be	.LBB5_1
	nop
.Ltmp182:
	.loc	1 97 3 is_stmt 1
	cmp %i0, 0
	bl	.LBB5_4
	mov	1086, %i2
.Ltmp183:
.LBB5_3:
	.loc	1 98 7
	sll %i0, 1, %i0
.Ltmp184:
	srl %i1, 31, %i3
	or %i0, %i3, %i0
.Ltmp185:
	sll %i1, 1, %i1
.Ltmp186:
	.loc	1 97 3
	cmp %i0, -1
	bg	.LBB5_3
	add %i2, -1, %i2
.Ltmp187:
.LBB5_4:
	.loc	1 103 13
	sll %i0, 21, %g2
	srl %i1, 11, %g3
.Ltmp188:
	.loc	1 104 16
	and %i1, 2047, %i4
.Ltmp189:
	.loc	1 0 16 is_stmt 0
	mov	1, %i3
.Ltmp190:
	.loc	1 106 12 is_stmt 1
	cmp %i4, 1024
	mov	%g0, %i4
.Ltmp191:
	bgu	.LBB5_6
	mov	%i3, %i5
.Ltmp192:
	.loc	1 0 12 is_stmt 0
	mov	%i4, %i5
.Ltmp193:
.LBB5_6:
	or %g3, %g2, %g2
.Ltmp194:
	and %i1, 4095, %i1
.Ltmp195:
	xor %i1, 3072, %i1
	cmp %i1, 0
	srl %i0, 11, %i0
.Ltmp196:
	be	.LBB5_8
	mov	%i3, %i1
.Ltmp197:
	mov	%i4, %i1
.Ltmp198:
.LBB5_8:
	.loc	1 106 19
	or %i5, %i1, %i1
	addcc %g2, %i1, %i1
.Ltmp199:
	addxcc %i0, 0, %i0
.Ltmp200:
	.loc	1 0 19
	sethi 2047, %i5
	or %i5, 1023, %i5
.Ltmp201:
	.loc	1 107 9 is_stmt 1
	cmp %i0, %i5
	bgu	.LBB5_10
	nop
.Ltmp202:
	.loc	1 0 9 is_stmt 0
	mov	%i4, %i3
.Ltmp203:
.LBB5_10:
	.loc	1 107 7
	srl %i1, %i3, %i1
.Ltmp204:
	sll %i0, 1, %i4
.Ltmp205:
	xor %i3, 31, %i5
	sll %i4, %i5, %i4
	or %i1, %i4, %i1
.Ltmp206:
	srl %i0, %i3, %i0
.Ltmp207:
	.loc	1 111 27 is_stmt 1
	add %i2, %i3, %i2
	.loc	1 111 35 is_stmt 0
	sll %i2, 20, %i2
	.loc	1 111 49
	sethi 4193280, %i3
	andn %i0, %i3, %i0
.Ltmp208:
	.loc	1 111 44
	or %i2, %i0, %i0
.Ltmp209:
	.loc	1 130 31 is_stmt 1
	ret
	restore
.Ltmp210:
.LBB5_1:
	.loc	1 0 31 is_stmt 0
	mov	%g0, %i0
.Ltmp211:
	mov	%i0, %i1
.Ltmp212:
	.loc	1 130 31
	ret
	restore
.Ltmp213:
.Lfunc_end5:
	.size	__floatundidf, .Lfunc_end5-__floatundidf
	.cfi_endproc

	.globl	__floatdisf
	.p2align	2
	.type	__floatdisf,@function
__floatdisf:
.Lfunc_begin6:
	.loc	1 132 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%g0, %i2
.Ltmp214:
	.loc	1 132 51 prologue_end
	subcc %i2, %i1, %i4
	subxcc %i2, %i0, %i3
	cmp %i0, 0
	bl	.LBB6_2
	nop
.Ltmp215:
	.loc	1 0 51 is_stmt 0
	mov	%i1, %i4
.Ltmp216:
.LBB6_2:
	.loc	1 132 51
	cmp %i0, 0
	bl	.LBB6_4
	nop
.Ltmp217:
	.loc	1 0 51
	mov	%i0, %i3
.Ltmp218:
.LBB6_4:
	.loc	1 123 19 is_stmt 1
	or %i1, %i0, %i1
	.loc	1 123 9 is_stmt 0
	cmp %i1, 0
	be	.LBB6_20
	nop
.Ltmp219:
	.loc	1 97 3 is_stmt 1
	cmp %i3, 0
	bl	.LBB6_6
	mov	%g0, %i1
.Ltmp220:
	.loc	1 0 3 is_stmt 0
	mov	190, %i2
.Ltmp221:
.LBB6_8:
	.loc	1 98 7 is_stmt 1
	sll %i3, 1, %i3
.Ltmp222:
	srl %i4, 31, %i5
	or %i3, %i5, %i3
.Ltmp223:
	sll %i4, 1, %i4
.Ltmp224:
	.loc	1 97 3
	cmp %i3, -1
	bg	.LBB6_8
	add %i2, -1, %i2
	ba .LBB6_9
	nop
.Ltmp225:
.LBB6_6:
	.loc	1 0 3 is_stmt 0
	sethi 2097152, %i3
.Ltmp226:
	mov	190, %i2
	mov	%i1, %i4
.Ltmp227:
.LBB6_9:
	.loc	1 104 16 is_stmt 1
	and %i3, 255, %g3
.Ltmp228:
	.loc	1 0 16 is_stmt 0
	mov	1, %i5
.Ltmp229:
	.loc	1 106 12 is_stmt 1
	cmp %g3, 128
.Ltmp230:
	.loc	1 104 16
	and %i4, -2, %i4
.Ltmp231:
	.loc	1 106 12
	bgu	.LBB6_11
	mov	%i5, %g4
.Ltmp232:
	.loc	1 0 12 is_stmt 0
	mov	%i1, %g4
.Ltmp233:
.LBB6_11:
	.loc	1 106 12
	cmp %i4, 0
	bne	.LBB6_13
	mov	%i5, %g2
.Ltmp234:
	.loc	1 0 12
	mov	%i1, %g2
.Ltmp235:
.LBB6_13:
	.loc	1 106 12
	cmp %g3, 128
	be	.LBB6_15
	nop
.Ltmp236:
	.loc	1 0 12
	mov	%g4, %g2
.Ltmp237:
.LBB6_15:
	and %i3, 511, %g3
.Ltmp238:
	xor %g3, 384, %g3
	or %i4, %g3, %i4
.Ltmp239:
	cmp %i4, 0
	srl %i3, 8, %i3
.Ltmp240:
	be	.LBB6_17
	mov	%i5, %i4
.Ltmp241:
	mov	%i1, %i4
.Ltmp242:
.LBB6_17:
	.loc	1 106 19
	or %g2, %i4, %i4
	add %i3, %i4, %i3
.Ltmp243:
	.loc	1 0 19
	sethi 16383, %i4
	or %i4, 1023, %i4
.Ltmp244:
	.loc	1 107 9 is_stmt 1
	cmp %i3, %i4
	bgu	.LBB6_19
	nop
.Ltmp245:
	.loc	1 0 9 is_stmt 0
	mov	%i1, %i5
.Ltmp246:
.LBB6_19:
	.loc	1 107 7
	srl %i3, %i5, %i1
.Ltmp247:
	.loc	1 111 27 is_stmt 1
	add %i2, %i5, %i2
	.loc	1 111 35 is_stmt 0
	sll %i2, 23, %i2
	.loc	1 111 49
	sethi 4186112, %i3
	andn %i1, %i3, %i1
.Ltmp248:
	.loc	1 111 44
	or %i2, %i1, %i2
.Ltmp249:
.LBB6_20:
	.loc	1 124 7 is_stmt 1
	cmp %i0, 0
	bge	.LBB6_22
	nop
.Ltmp250:
	.loc	1 0 7 is_stmt 0
	sethi 2097152, %i0
.Ltmp251:
	or %i2, %i0, %i2
.LBB6_22:
	.loc	1 132 28 is_stmt 1
	ret
	restore %g0, %i2, %o0
.Ltmp252:
.Lfunc_end6:
	.size	__floatdisf, .Lfunc_end6-__floatdisf
	.cfi_endproc

	.globl	__floatundisf
	.p2align	2
	.type	__floatundisf,@function
__floatundisf:
.Lfunc_begin7:
	.loc	1 134 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp253:
	.loc	1 123 19 prologue_end
	or %i1, %i0, %i2
	.loc	1 123 9 is_stmt 0
	cmp %i2, 0
	be	.LBB7_1
	nop
.Ltmp254:
	.loc	1 97 3 is_stmt 1
	cmp %i0, 0
	bl	.LBB7_4
	mov	190, %i2
.Ltmp255:
.LBB7_3:
	.loc	1 98 7
	sll %i0, 1, %i0
.Ltmp256:
	srl %i1, 31, %i3
	or %i0, %i3, %i0
.Ltmp257:
	sll %i1, 1, %i1
.Ltmp258:
	.loc	1 97 3
	cmp %i0, -1
	bg	.LBB7_3
	add %i2, -1, %i2
.Ltmp259:
.LBB7_4:
	.loc	1 104 16
	and %i0, 255, %g2
.Ltmp260:
	.loc	1 0 16 is_stmt 0
	mov	1, %i3
.Ltmp261:
	.loc	1 106 12 is_stmt 1
	cmp %g2, 128
	mov	%g0, %i4
.Ltmp262:
	bgu	.LBB7_6
	mov	%i3, %g3
.Ltmp263:
	.loc	1 0 12 is_stmt 0
	mov	%i4, %g3
.Ltmp264:
.LBB7_6:
	.loc	1 106 12
	cmp %i1, 0
	bne	.LBB7_8
	mov	%i3, %i5
.Ltmp265:
	.loc	1 0 12
	mov	%i4, %i5
.Ltmp266:
.LBB7_8:
	.loc	1 106 12
	cmp %g2, 128
	be	.LBB7_10
	nop
.Ltmp267:
	.loc	1 0 12
	mov	%g3, %i5
.Ltmp268:
.LBB7_10:
	and %i0, 511, %g2
.Ltmp269:
	xor %g2, 384, %g2
	or %i1, %g2, %i1
.Ltmp270:
	cmp %i1, 0
	srl %i0, 8, %i0
.Ltmp271:
	be	.LBB7_12
	mov	%i3, %i1
.Ltmp272:
	mov	%i4, %i1
.Ltmp273:
.LBB7_12:
	.loc	1 106 19
	or %i5, %i1, %i1
	add %i0, %i1, %i0
.Ltmp274:
	.loc	1 0 19
	sethi 16383, %i1
	or %i1, 1023, %i1
.Ltmp275:
	.loc	1 107 9 is_stmt 1
	cmp %i0, %i1
	bgu	.LBB7_14
	nop
.Ltmp276:
	.loc	1 0 9 is_stmt 0
	mov	%i4, %i3
.Ltmp277:
.LBB7_14:
	.loc	1 107 7
	srl %i0, %i3, %i0
.Ltmp278:
	.loc	1 111 27 is_stmt 1
	add %i2, %i3, %i1
	.loc	1 111 35 is_stmt 0
	sll %i1, 23, %i1
	.loc	1 111 49
	sethi 4186112, %i2
	andn %i0, %i2, %i0
.Ltmp279:
	.loc	1 111 44
	or %i1, %i0, %i0
.Ltmp280:
	.loc	1 134 30 is_stmt 1
	ret
	restore
.Ltmp281:
.LBB7_1:
	.loc	1 0 30 is_stmt 0
	mov	%g0, %i0
.Ltmp282:
	.loc	1 134 30
	ret
	restore
.Ltmp283:
.Lfunc_end7:
	.size	__floatundisf, .Lfunc_end7-__floatundisf
	.cfi_endproc

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp15-.Lfunc_begin0
	.word	.Ltmp16-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp32-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp32-.Lfunc_begin0
	.word	.Ltmp38-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp43-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp0-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	1
	.byte	109
	.word	0
	.word	0
.Ldebug_loc4:
	.word	.Ltmp2-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc5:
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp16-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp16-.Lfunc_begin0
	.word	.Ltmp17-.Lfunc_begin0
	.half	3
	.byte	107
	.byte	147
	.byte	4
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp37-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp37-.Lfunc_begin0
	.word	.Ltmp38-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp43-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc6:
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Ltmp42-.Lfunc_begin0
	.half	4
	.byte	141
	.byte	130
	.byte	120
	.byte	159
	.word	.Ltmp43-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	4
	.byte	141
	.byte	130
	.byte	120
	.byte	159
	.word	0
	.word	0
.Ldebug_loc7:
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp13-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	52
	.byte	159
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp31-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	52
	.byte	159
	.word	0
	.word	0
.Ldebug_loc8:
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp13-.Lfunc_begin0
	.half	4
	.byte	141
	.byte	130
	.byte	120
	.byte	159
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp31-.Lfunc_begin0
	.half	4
	.byte	141
	.byte	130
	.byte	120
	.byte	159
	.word	0
	.word	0
.Ldebug_loc9:
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp13-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp31-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc10:
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp12-.Lfunc_begin0
	.half	4
	.byte	141
	.byte	205
	.byte	119
	.byte	159
	.word	.Ltmp12-.Lfunc_begin0
	.word	.Ltmp13-.Lfunc_begin0
	.half	1
	.byte	90
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp31-.Lfunc_begin0
	.half	4
	.byte	141
	.byte	205
	.byte	119
	.byte	159
	.word	0
	.word	0
.Ldebug_loc11:
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp23-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	89
	.byte	147
	.byte	4
	.word	.Ltmp23-.Lfunc_begin0
	.word	.Ltmp24-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	89
	.byte	147
	.byte	4
	.word	.Ltmp24-.Lfunc_begin0
	.word	.Ltmp28-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	89
	.byte	147
	.byte	4
	.word	.Ltmp30-.Lfunc_begin0
	.word	.Ltmp41-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	89
	.byte	147
	.byte	4
	.word	.Ltmp43-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	89
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc12:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp46-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp46-.Lfunc_begin0
	.word	.Ltmp59-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	.Ltmp59-.Lfunc_begin0
	.word	.Ltmp67-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp67-.Lfunc_begin0
	.word	.Ltmp68-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	.Ltmp68-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc13:
	.word	.Ltmp46-.Lfunc_begin0
	.word	.Ltmp53-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	.Ltmp54-.Lfunc_begin0
	.word	.Ltmp55-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc14:
	.word	.Ltmp46-.Lfunc_begin0
	.word	.Ltmp53-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	.Ltmp54-.Lfunc_begin0
	.word	.Ltmp55-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc15:
	.word	.Ltmp47-.Lfunc_begin0
	.word	.Ltmp53-.Lfunc_begin0
	.half	1
	.byte	107
	.word	.Ltmp54-.Lfunc_begin0
	.word	.Ltmp55-.Lfunc_begin0
	.half	1
	.byte	107
	.word	0
	.word	0
.Ldebug_loc16:
	.word	.Ltmp48-.Lfunc_begin0
	.word	.Ltmp49-.Lfunc_begin0
	.half	3
	.byte	88
	.byte	147
	.byte	4
	.word	.Ltmp49-.Lfunc_begin0
	.word	.Ltmp53-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp54-.Lfunc_begin0
	.word	.Ltmp55-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc17:
	.word	.Ltmp53-.Lfunc_begin0
	.word	.Ltmp54-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp56-.Lfunc_begin0
	.word	.Ltmp66-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp66-.Lfunc_begin0
	.word	.Ltmp67-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp67-.Lfunc_begin0
	.word	.Ltmp69-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp69-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc18:
	.word	.Ltmp59-.Lfunc_begin0
	.word	.Ltmp61-.Lfunc_begin0
	.half	6
	.byte	138
	.byte	0
	.byte	16
	.byte	1
	.byte	26
	.byte	159
	.word	0
	.word	0
.Ldebug_loc19:
	.word	.Ltmp53-.Lfunc_begin0
	.word	.Ltmp54-.Lfunc_begin0
	.half	4
	.byte	139
	.byte	130
	.byte	120
	.byte	159
	.word	.Ltmp56-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	4
	.byte	139
	.byte	130
	.byte	120
	.byte	159
	.word	0
	.word	0
.Ldebug_loc20:
	.word	.Ltmp60-.Lfunc_begin0
	.word	.Ltmp67-.Lfunc_begin0
	.half	4
	.byte	139
	.byte	130
	.byte	120
	.byte	159
	.word	.Ltmp68-.Lfunc_begin0
	.word	.Ltmp70-.Lfunc_begin0
	.half	4
	.byte	139
	.byte	130
	.byte	120
	.byte	159
	.word	0
	.word	0
.Ldebug_loc21:
	.word	.Ltmp63-.Lfunc_begin0
	.word	.Ltmp65-.Lfunc_begin0
	.half	4
	.byte	139
	.byte	205
	.byte	119
	.byte	159
	.word	.Ltmp65-.Lfunc_begin0
	.word	.Ltmp66-.Lfunc_begin0
	.half	1
	.byte	90
	.word	.Ltmp68-.Lfunc_begin0
	.word	.Ltmp69-.Lfunc_begin0
	.half	4
	.byte	139
	.byte	205
	.byte	119
	.byte	159
	.word	0
	.word	0
.Ldebug_loc22:
	.word	.Lfunc_begin2-.Lfunc_begin0
	.word	.Ltmp88-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp99-.Lfunc_begin0
	.word	.Ltmp103-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc23:
	.word	.Ltmp73-.Lfunc_begin0
	.word	.Ltmp75-.Lfunc_begin0
	.half	1
	.byte	108
	.word	0
	.word	0
.Ldebug_loc24:
	.word	.Ltmp74-.Lfunc_begin0
	.word	.Ltmp75-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc25:
	.word	.Ltmp76-.Lfunc_begin0
	.word	.Ltmp109-.Lfunc_begin0
	.half	10
	.byte	138
	.byte	0
	.byte	16
	.byte	255
	.byte	255
	.byte	255
	.byte	255
	.byte	15
	.byte	26
	.byte	159
	.word	.Ltmp113-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	10
	.byte	138
	.byte	0
	.byte	16
	.byte	255
	.byte	255
	.byte	255
	.byte	255
	.byte	15
	.byte	26
	.byte	159
	.word	0
	.word	0
.Ldebug_loc26:
	.word	.Ltmp78-.Lfunc_begin0
	.word	.Ltmp88-.Lfunc_begin0
	.half	5
	.byte	136
	.byte	0
	.byte	79
	.byte	37
	.byte	159
	.word	.Ltmp99-.Lfunc_begin0
	.word	.Ltmp103-.Lfunc_begin0
	.half	5
	.byte	136
	.byte	0
	.byte	79
	.byte	37
	.byte	159
	.word	0
	.word	0
.Ldebug_loc27:
	.word	.Ltmp78-.Lfunc_begin0
	.word	.Ltmp108-.Lfunc_begin0
	.half	4
	.byte	140
	.byte	130
	.byte	127
	.byte	159
	.word	.Ltmp113-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	4
	.byte	140
	.byte	130
	.byte	127
	.byte	159
	.word	0
	.word	0
.Ldebug_loc28:
	.word	.Ltmp79-.Lfunc_begin0
	.word	.Ltmp86-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	23
	.byte	159
	.word	.Ltmp99-.Lfunc_begin0
	.word	.Ltmp102-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	23
	.byte	159
	.word	0
	.word	0
.Ldebug_loc29:
	.word	.Ltmp79-.Lfunc_begin0
	.word	.Ltmp86-.Lfunc_begin0
	.half	4
	.byte	140
	.byte	130
	.byte	127
	.byte	159
	.word	.Ltmp99-.Lfunc_begin0
	.word	.Ltmp102-.Lfunc_begin0
	.half	4
	.byte	140
	.byte	130
	.byte	127
	.byte	159
	.word	0
	.word	0
.Ldebug_loc30:
	.word	.Ltmp79-.Lfunc_begin0
	.word	.Ltmp86-.Lfunc_begin0
	.half	10
	.byte	138
	.byte	0
	.byte	16
	.byte	255
	.byte	255
	.byte	255
	.byte	255
	.byte	15
	.byte	26
	.byte	159
	.word	.Ltmp99-.Lfunc_begin0
	.word	.Ltmp102-.Lfunc_begin0
	.half	10
	.byte	138
	.byte	0
	.byte	16
	.byte	255
	.byte	255
	.byte	255
	.byte	255
	.byte	15
	.byte	26
	.byte	159
	.word	0
	.word	0
.Ldebug_loc31:
	.word	.Ltmp82-.Lfunc_begin0
	.word	.Ltmp84-.Lfunc_begin0
	.half	4
	.byte	140
	.byte	234
	.byte	126
	.byte	159
	.word	.Ltmp84-.Lfunc_begin0
	.word	.Ltmp86-.Lfunc_begin0
	.half	1
	.byte	90
	.word	.Ltmp99-.Lfunc_begin0
	.word	.Ltmp102-.Lfunc_begin0
	.half	4
	.byte	140
	.byte	234
	.byte	126
	.byte	159
	.word	0
	.word	0
.Ldebug_loc32:
	.word	.Ltmp86-.Lfunc_begin0
	.word	.Ltmp88-.Lfunc_begin0
	.half	5
	.byte	136
	.byte	0
	.byte	79
	.byte	37
	.byte	159
	.word	.Ltmp101-.Lfunc_begin0
	.word	.Ltmp103-.Lfunc_begin0
	.half	5
	.byte	136
	.byte	0
	.byte	79
	.byte	37
	.byte	159
	.word	0
	.word	0
.Ldebug_loc33:
	.word	.Ltmp86-.Lfunc_begin0
	.word	.Ltmp94-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	89
	.byte	147
	.byte	4
	.word	.Ltmp94-.Lfunc_begin0
	.word	.Ltmp95-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	89
	.byte	147
	.byte	4
	.word	.Ltmp95-.Lfunc_begin0
	.word	.Ltmp99-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	89
	.byte	147
	.byte	4
	.word	.Ltmp101-.Lfunc_begin0
	.word	.Ltmp112-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	89
	.byte	147
	.byte	4
	.word	.Ltmp113-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	6
	.byte	88
	.byte	147
	.byte	4
	.byte	89
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc34:
	.word	.Lfunc_begin3-.Lfunc_begin0
	.word	.Ltmp116-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp116-.Lfunc_begin0
	.word	.Ltmp128-.Lfunc_begin0
	.half	1
	.byte	105
	.word	.Ltmp136-.Lfunc_begin0
	.word	.Ltmp137-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc35:
	.word	.Ltmp116-.Lfunc_begin0
	.word	.Ltmp121-.Lfunc_begin0
	.half	1
	.byte	105
	.word	.Ltmp123-.Lfunc_begin0
	.word	.Ltmp125-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc36:
	.word	.Ltmp116-.Lfunc_begin0
	.word	.Ltmp121-.Lfunc_begin0
	.half	1
	.byte	105
	.word	.Ltmp123-.Lfunc_begin0
	.word	.Ltmp125-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc37:
	.word	.Ltmp117-.Lfunc_begin0
	.word	.Ltmp121-.Lfunc_begin0
	.half	1
	.byte	106
	.word	.Ltmp123-.Lfunc_begin0
	.word	.Ltmp125-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc38:
	.word	.Ltmp118-.Lfunc_begin0
	.word	.Ltmp121-.Lfunc_begin0
	.half	1
	.byte	89
	.word	.Ltmp123-.Lfunc_begin0
	.word	.Ltmp125-.Lfunc_begin0
	.half	1
	.byte	89
	.word	0
	.word	0
.Ldebug_loc39:
	.word	.Ltmp122-.Lfunc_begin0
	.word	.Ltmp123-.Lfunc_begin0
	.half	10
	.byte	121
	.byte	0
	.byte	16
	.byte	255
	.byte	255
	.byte	255
	.byte	255
	.byte	15
	.byte	26
	.byte	159
	.word	.Ltmp125-.Lfunc_begin0
	.word	.Ltmp135-.Lfunc_begin0
	.half	10
	.byte	121
	.byte	0
	.byte	16
	.byte	255
	.byte	255
	.byte	255
	.byte	255
	.byte	15
	.byte	26
	.byte	159
	.word	.Ltmp136-.Lfunc_begin0
	.word	.Ltmp139-.Lfunc_begin0
	.half	10
	.byte	121
	.byte	0
	.byte	16
	.byte	255
	.byte	255
	.byte	255
	.byte	255
	.byte	15
	.byte	26
	.byte	159
	.word	0
	.word	0
.Ldebug_loc40:
	.word	.Ltmp122-.Lfunc_begin0
	.word	.Ltmp123-.Lfunc_begin0
	.half	5
	.byte	137
	.byte	0
	.byte	79
	.byte	37
	.byte	159
	.word	.Ltmp125-.Lfunc_begin0
	.word	.Ltmp128-.Lfunc_begin0
	.half	5
	.byte	137
	.byte	0
	.byte	79
	.byte	37
	.byte	159
	.word	.Ltmp136-.Lfunc_begin0
	.word	.Ltmp137-.Lfunc_begin0
	.half	5
	.byte	137
	.byte	0
	.byte	79
	.byte	37
	.byte	159
	.word	0
	.word	0
.Ldebug_loc41:
	.word	.Ltmp128-.Lfunc_begin0
	.word	.Ltmp130-.Lfunc_begin0
	.half	6
	.byte	137
	.byte	0
	.byte	16
	.byte	1
	.byte	26
	.byte	159
	.word	0
	.word	0
.Ldebug_loc42:
	.word	.Ltmp122-.Lfunc_begin0
	.word	.Ltmp123-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	130
	.byte	127
	.byte	159
	.word	.Ltmp125-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	130
	.byte	127
	.byte	159
	.word	0
	.word	0
.Ldebug_loc43:
	.word	.Ltmp129-.Lfunc_begin0
	.word	.Ltmp136-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	130
	.byte	127
	.byte	159
	.word	.Ltmp137-.Lfunc_begin0
	.word	.Ltmp140-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	130
	.byte	127
	.byte	159
	.word	0
	.word	0
.Ldebug_loc44:
	.word	.Ltmp132-.Lfunc_begin0
	.word	.Ltmp134-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	234
	.byte	126
	.byte	159
	.word	.Ltmp134-.Lfunc_begin0
	.word	.Ltmp135-.Lfunc_begin0
	.half	1
	.byte	90
	.word	.Ltmp137-.Lfunc_begin0
	.word	.Ltmp139-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	234
	.byte	126
	.byte	159
	.word	0
	.word	0
.Ldebug_loc45:
	.word	.Ltmp142-.Lfunc_begin0
	.word	.Ltmp179-.Lfunc_begin0
	.half	3
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc46:
	.word	.Ltmp147-.Lfunc_begin0
	.word	.Ltmp150-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp154-.Lfunc_begin0
	.word	.Ltmp156-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp156-.Lfunc_begin0
	.word	.Ltmp157-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc47:
	.word	.Ltmp148-.Lfunc_begin0
	.word	.Ltmp151-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp151-.Lfunc_begin0
	.word	.Ltmp152-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp152-.Lfunc_begin0
	.word	.Ltmp154-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc48:
	.word	.Ltmp148-.Lfunc_begin0
	.word	.Ltmp154-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	52
	.byte	159
	.word	.Ltmp157-.Lfunc_begin0
	.word	.Ltmp178-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	52
	.byte	159
	.word	0
	.word	0
.Ldebug_loc49:
	.word	.Ltmp148-.Lfunc_begin0
	.word	.Ltmp154-.Lfunc_begin0
	.half	4
	.byte	17
	.byte	255
	.byte	7
	.byte	159
	.word	.Ltmp157-.Lfunc_begin0
	.word	.Ltmp178-.Lfunc_begin0
	.half	4
	.byte	17
	.byte	255
	.byte	7
	.byte	159
	.word	0
	.word	0
.Ldebug_loc50:
	.word	.Ltmp148-.Lfunc_begin0
	.word	.Ltmp150-.Lfunc_begin0
	.half	4
	.byte	17
	.byte	192
	.byte	0
	.byte	159
	.word	.Ltmp150-.Lfunc_begin0
	.word	.Ltmp153-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	130
	.byte	120
	.byte	159
	.word	.Ltmp153-.Lfunc_begin0
	.word	.Ltmp154-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	129
	.byte	120
	.byte	159
	.word	0
	.word	0
.Ldebug_loc51:
	.word	.Ltmp154-.Lfunc_begin0
	.word	.Ltmp155-.Lfunc_begin0
	.half	6
	.byte	106
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp177-.Lfunc_begin0
	.word	.Ltmp178-.Lfunc_begin0
	.half	6
	.byte	106
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc52:
	.word	.Ltmp157-.Lfunc_begin0
	.word	.Ltmp178-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	11
	.byte	159
	.word	0
	.word	0
.Ldebug_loc53:
	.word	.Ltmp158-.Lfunc_begin0
	.word	.Ltmp163-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	82
	.byte	147
	.byte	4
	.word	.Ltmp163-.Lfunc_begin0
	.word	.Ltmp173-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc54:
	.word	.Ltmp159-.Lfunc_begin0
	.word	.Ltmp178-.Lfunc_begin0
	.half	4
	.byte	16
	.byte	128
	.byte	8
	.byte	159
	.word	0
	.word	0
.Ldebug_loc55:
	.word	.Ltmp164-.Lfunc_begin0
	.word	.Ltmp165-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	83
	.byte	147
	.byte	4
	.word	.Ltmp165-.Lfunc_begin0
	.word	.Ltmp168-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	83
	.byte	147
	.byte	4
	.word	.Ltmp168-.Lfunc_begin0
	.word	.Ltmp174-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp174-.Lfunc_begin0
	.word	.Ltmp175-.Lfunc_begin0
	.half	3
	.byte	107
	.byte	147
	.byte	4
	.word	.Ltmp175-.Lfunc_begin0
	.word	.Ltmp177-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp177-.Lfunc_begin0
	.word	.Ltmp178-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc56:
	.word	.Lfunc_begin5-.Lfunc_begin0
	.word	.Ltmp183-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp210-.Lfunc_begin0
	.word	.Ltmp211-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp211-.Lfunc_begin0
	.word	.Ltmp212-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc57:
	.word	.Lfunc_begin5-.Lfunc_begin0
	.word	.Ltmp183-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc58:
	.word	.Ltmp182-.Lfunc_begin0
	.word	.Ltmp184-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp184-.Lfunc_begin0
	.word	.Ltmp185-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp185-.Lfunc_begin0
	.word	.Ltmp195-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp195-.Lfunc_begin0
	.word	.Ltmp196-.Lfunc_begin0
	.half	3
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc59:
	.word	.Ltmp182-.Lfunc_begin0
	.word	.Ltmp183-.Lfunc_begin0
	.half	4
	.byte	17
	.byte	192
	.byte	0
	.byte	159
	.word	.Ltmp183-.Lfunc_begin0
	.word	.Ltmp186-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	130
	.byte	120
	.byte	159
	.word	.Ltmp186-.Lfunc_begin0
	.word	.Ltmp187-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	129
	.byte	120
	.byte	159
	.word	0
	.word	0
.Ldebug_loc60:
	.word	.Ltmp187-.Lfunc_begin0
	.word	.Ltmp210-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	11
	.byte	159
	.word	0
	.word	0
.Ldebug_loc61:
	.word	.Ltmp194-.Lfunc_begin0
	.word	.Ltmp196-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	82
	.byte	147
	.byte	4
	.word	.Ltmp196-.Lfunc_begin0
	.word	.Ltmp199-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	82
	.byte	147
	.byte	4
	.word	.Ltmp199-.Lfunc_begin0
	.word	.Ltmp204-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp204-.Lfunc_begin0
	.word	.Ltmp206-.Lfunc_begin0
	.half	3
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp206-.Lfunc_begin0
	.word	.Ltmp208-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp208-.Lfunc_begin0
	.word	.Ltmp210-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc62:
	.word	.Ltmp189-.Lfunc_begin0
	.word	.Ltmp191-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp191-.Lfunc_begin0
	.word	.Ltmp205-.Lfunc_begin0
	.half	3
	.byte	108
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc63:
	.word	.Ltmp190-.Lfunc_begin0
	.word	.Ltmp210-.Lfunc_begin0
	.half	4
	.byte	16
	.byte	128
	.byte	8
	.byte	159
	.word	0
	.word	0
.Ldebug_loc64:
	.word	.Ltmp209-.Lfunc_begin0
	.word	.Ltmp210-.Lfunc_begin0
	.half	3
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc65:
	.word	.Lfunc_begin6-.Lfunc_begin0
	.word	.Ltmp251-.Lfunc_begin0
	.half	3
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc66:
	.word	.Ltmp218-.Lfunc_begin0
	.word	.Ltmp221-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp225-.Lfunc_begin0
	.word	.Ltmp226-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp226-.Lfunc_begin0
	.word	.Ltmp227-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc67:
	.word	.Ltmp219-.Lfunc_begin0
	.word	.Ltmp222-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp222-.Lfunc_begin0
	.word	.Ltmp223-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp223-.Lfunc_begin0
	.word	.Ltmp226-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp226-.Lfunc_begin0
	.word	.Ltmp227-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc68:
	.word	.Ltmp219-.Lfunc_begin0
	.word	.Ltmp221-.Lfunc_begin0
	.half	4
	.byte	17
	.byte	192
	.byte	0
	.byte	159
	.word	.Ltmp221-.Lfunc_begin0
	.word	.Ltmp224-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	130
	.byte	127
	.byte	159
	.word	.Ltmp224-.Lfunc_begin0
	.word	.Ltmp225-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	129
	.byte	127
	.byte	159
	.word	.Ltmp225-.Lfunc_begin0
	.word	.Ltmp227-.Lfunc_begin0
	.half	4
	.byte	17
	.byte	192
	.byte	0
	.byte	159
	.word	0
	.word	0
.Ldebug_loc69:
	.word	.Ltmp227-.Lfunc_begin0
	.word	.Ltmp249-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	40
	.byte	159
	.word	0
	.word	0
.Ldebug_loc70:
	.word	.Ltmp228-.Lfunc_begin0
	.word	.Ltmp240-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp240-.Lfunc_begin0
	.word	.Ltmp247-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.word	.Ltmp247-.Lfunc_begin0
	.word	.Ltmp248-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc71:
	.word	.Ltmp228-.Lfunc_begin0
	.word	.Ltmp231-.Lfunc_begin0
	.half	3
	.byte	83
	.byte	147
	.byte	4
	.word	.Ltmp231-.Lfunc_begin0
	.word	.Ltmp238-.Lfunc_begin0
	.half	6
	.byte	83
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp238-.Lfunc_begin0
	.word	.Ltmp239-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc72:
	.word	.Ltmp229-.Lfunc_begin0
	.word	.Ltmp249-.Lfunc_begin0
	.half	8
	.byte	16
	.byte	128
	.byte	128
	.byte	128
	.byte	128
	.byte	128
	.byte	16
	.byte	159
	.word	0
	.word	0
.Ldebug_loc73:
	.word	.Ltmp249-.Lfunc_begin0
	.word	.Ltmp250-.Lfunc_begin0
	.half	1
	.byte	106
	.word	0
	.word	0
.Ldebug_loc74:
	.word	.Lfunc_begin7-.Lfunc_begin0
	.word	.Ltmp255-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp281-.Lfunc_begin0
	.word	.Ltmp282-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp282-.Lfunc_begin0
	.word	.Lfunc_end7-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc75:
	.word	.Lfunc_begin7-.Lfunc_begin0
	.word	.Ltmp255-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc76:
	.word	.Ltmp254-.Lfunc_begin0
	.word	.Ltmp256-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp256-.Lfunc_begin0
	.word	.Ltmp257-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp257-.Lfunc_begin0
	.word	.Ltmp270-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp270-.Lfunc_begin0
	.word	.Ltmp271-.Lfunc_begin0
	.half	3
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc77:
	.word	.Ltmp254-.Lfunc_begin0
	.word	.Ltmp255-.Lfunc_begin0
	.half	4
	.byte	17
	.byte	192
	.byte	0
	.byte	159
	.word	.Ltmp255-.Lfunc_begin0
	.word	.Ltmp258-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	130
	.byte	127
	.byte	159
	.word	.Ltmp258-.Lfunc_begin0
	.word	.Ltmp259-.Lfunc_begin0
	.half	4
	.byte	138
	.byte	129
	.byte	127
	.byte	159
	.word	0
	.word	0
.Ldebug_loc78:
	.word	.Ltmp259-.Lfunc_begin0
	.word	.Ltmp281-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	40
	.byte	159
	.word	0
	.word	0
.Ldebug_loc79:
	.word	.Ltmp262-.Lfunc_begin0
	.word	.Ltmp271-.Lfunc_begin0
	.half	3
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp271-.Lfunc_begin0
	.word	.Ltmp278-.Lfunc_begin0
	.half	6
	.byte	108
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp278-.Lfunc_begin0
	.word	.Ltmp279-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc80:
	.word	.Ltmp259-.Lfunc_begin0
	.word	.Ltmp260-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp260-.Lfunc_begin0
	.word	.Ltmp269-.Lfunc_begin0
	.half	6
	.byte	82
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp269-.Lfunc_begin0
	.word	.Ltmp270-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc81:
	.word	.Ltmp261-.Lfunc_begin0
	.word	.Ltmp281-.Lfunc_begin0
	.half	8
	.byte	16
	.byte	128
	.byte	128
	.byte	128
	.byte	128
	.byte	128
	.byte	16
	.byte	159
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
	.byte	3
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
	.byte	4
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
	.byte	5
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
	.byte	6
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
	.byte	7
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	8
	.byte	23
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
	.byte	9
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
	.byte	10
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
	.byte	11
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
	.byte	12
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
	.byte	13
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
	.byte	14
	.byte	5
	.byte	0
	.byte	2
	.byte	23
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	15
	.byte	52
	.byte	0
	.byte	2
	.byte	23
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	16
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
	.byte	17
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	18
	.byte	52
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	19
	.byte	5
	.byte	0
	.byte	28
	.byte	13
	.byte	49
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
	.word	.Lfunc_end7-.Lfunc_begin0
	.byte	2
	.word	49
	.word	.Linfo_string4
	.byte	1
	.byte	7
	.byte	3
	.word	.Linfo_string3
	.byte	7
	.byte	8
	.byte	3
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	2
	.word	74
	.word	.Linfo_string7
	.byte	1
	.byte	8
	.byte	3
	.word	.Linfo_string6
	.byte	5
	.byte	8
	.byte	2
	.word	92
	.word	.Linfo_string9
	.byte	1
	.byte	9
	.byte	3
	.word	.Linfo_string8
	.byte	7
	.byte	4
	.byte	4
	.word	.Linfo_string10
	.byte	1
	.byte	35

	.word	38
	.byte	1
	.byte	5
	.word	.Linfo_string11
	.byte	1
	.byte	35
	.word	189
	.byte	5
	.word	.Linfo_string13
	.byte	1
	.byte	35
	.word	196
	.byte	5
	.word	.Linfo_string14
	.byte	1
	.byte	35
	.word	196
	.byte	5
	.word	.Linfo_string15
	.byte	1
	.byte	35
	.word	196
	.byte	6
	.word	.Linfo_string16
	.byte	1
	.byte	36
	.word	201
	.byte	6
	.word	.Linfo_string19
	.byte	1
	.byte	38
	.word	56
	.byte	6
	.word	.Linfo_string20
	.byte	1
	.byte	39
	.word	38
	.byte	0
	.byte	3
	.word	.Linfo_string12
	.byte	4
	.byte	8
	.byte	7
	.word	56
	.byte	8
	.word	.Linfo_string18
	.byte	8
	.byte	1
	.byte	11
	.byte	9
	.word	.Linfo_string11
	.word	189
	.byte	1
	.byte	12
	.byte	0
	.byte	9
	.word	.Linfo_string17
	.word	38
	.byte	1
	.byte	13
	.byte	0
	.byte	0
	.byte	4
	.word	.Linfo_string21
	.byte	1
	.byte	26

	.word	38
	.byte	1
	.byte	5
	.word	.Linfo_string20
	.byte	1
	.byte	26
	.word	38
	.byte	5
	.word	.Linfo_string14
	.byte	1
	.byte	26
	.word	56
	.byte	5
	.word	.Linfo_string22
	.byte	1
	.byte	26
	.word	56
	.byte	6
	.word	.Linfo_string23
	.byte	1
	.byte	29
	.word	56
	.byte	0
	.byte	4
	.word	.Linfo_string24
	.byte	1
	.byte	59

	.word	63
	.byte	1
	.byte	5
	.word	.Linfo_string13
	.byte	1
	.byte	59
	.word	56
	.byte	5
	.word	.Linfo_string25
	.byte	1
	.byte	59
	.word	38
	.byte	0
	.byte	10
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string39
	.byte	1
	.byte	64

	.word	63

	.byte	11
	.word	.Ldebug_loc0
	.word	.Linfo_string11
	.byte	1
	.byte	64
	.word	189
	.byte	12
	.word	.Ldebug_loc5
	.word	.Linfo_string20
	.byte	1
	.byte	66
	.word	38
	.byte	12
	.word	.Ldebug_loc6
	.word	.Linfo_string14
	.byte	1
	.byte	65
	.word	56
	.byte	6
	.word	.Linfo_string13
	.byte	1
	.byte	65
	.word	56
	.byte	6
	.word	.Linfo_string15
	.byte	1
	.byte	65
	.word	56
	.byte	13
	.word	99
	.word	.Ltmp0
	.word	.Ltmp3-.Ltmp0
	.byte	1
	.byte	66
	.byte	11
	.byte	14
	.word	.Ldebug_loc1
	.word	111
	.byte	15
	.word	.Ldebug_loc2
	.word	155
	.byte	15
	.word	.Ldebug_loc3
	.word	166
	.byte	15
	.word	.Ldebug_loc4
	.word	177
	.byte	0
	.byte	16
	.word	234
	.word	.Ldebug_ranges0
	.byte	1
	.byte	68
	.byte	30
	.byte	14
	.word	.Ldebug_loc9
	.word	246
	.byte	14
	.word	.Ldebug_loc8
	.word	257
	.byte	14
	.word	.Ldebug_loc7
	.word	268
	.byte	15
	.word	.Ldebug_loc10
	.word	279
	.byte	0
	.byte	16
	.word	291
	.word	.Ldebug_ranges1
	.byte	1
	.byte	68
	.byte	10
	.byte	14
	.word	.Ldebug_loc11
	.word	314
	.byte	0
	.byte	0
	.byte	10
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string40
	.byte	1
	.byte	71

	.word	38

	.byte	11
	.word	.Ldebug_loc12
	.word	.Linfo_string11
	.byte	1
	.byte	71
	.word	189
	.byte	12
	.word	.Ldebug_loc17
	.word	.Linfo_string20
	.byte	1
	.byte	73
	.word	38
	.byte	12
	.word	.Ldebug_loc18
	.word	.Linfo_string15
	.byte	1
	.byte	72
	.word	56
	.byte	12
	.word	.Ldebug_loc19
	.word	.Linfo_string14
	.byte	1
	.byte	72
	.word	56
	.byte	6
	.word	.Linfo_string13
	.byte	1
	.byte	72
	.word	56
	.byte	16
	.word	99
	.word	.Ldebug_ranges2
	.byte	1
	.byte	73
	.byte	11
	.byte	14
	.word	.Ldebug_loc14
	.word	111
	.byte	15
	.word	.Ldebug_loc13
	.word	155
	.byte	15
	.word	.Ldebug_loc15
	.word	166
	.byte	15
	.word	.Ldebug_loc16
	.word	177
	.byte	0
	.byte	13
	.word	234
	.word	.Ltmp60
	.word	.Ltmp70-.Ltmp60
	.byte	1
	.byte	75
	.byte	10
	.byte	14
	.word	.Ldebug_loc20
	.word	257
	.byte	15
	.word	.Ldebug_loc21
	.word	279
	.byte	0
	.byte	0
	.byte	4
	.word	.Linfo_string26
	.byte	1
	.byte	47

	.word	38
	.byte	1
	.byte	5
	.word	.Linfo_string27
	.byte	1
	.byte	47
	.word	806
	.byte	5
	.word	.Linfo_string13
	.byte	1
	.byte	47
	.word	196
	.byte	5
	.word	.Linfo_string14
	.byte	1
	.byte	47
	.word	196
	.byte	5
	.word	.Linfo_string15
	.byte	1
	.byte	47
	.word	196
	.byte	6
	.word	.Linfo_string16
	.byte	1
	.byte	48
	.word	813
	.byte	6
	.word	.Linfo_string19
	.byte	1
	.byte	50
	.word	56
	.byte	6
	.word	.Linfo_string20
	.byte	1
	.byte	51
	.word	81
	.byte	0
	.byte	3
	.word	.Linfo_string28
	.byte	4
	.byte	4
	.byte	8
	.word	.Linfo_string29
	.byte	4
	.byte	1
	.byte	16
	.byte	9
	.word	.Linfo_string27
	.word	806
	.byte	1
	.byte	17
	.byte	0
	.byte	9
	.word	.Linfo_string17
	.word	81
	.byte	1
	.byte	18
	.byte	0
	.byte	0
	.byte	10
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string41
	.byte	1
	.byte	78

	.word	63

	.byte	11
	.word	.Ldebug_loc22
	.word	.Linfo_string27
	.byte	1
	.byte	78
	.word	806
	.byte	12
	.word	.Ldebug_loc25
	.word	.Linfo_string20
	.byte	1
	.byte	80
	.word	38
	.byte	12
	.word	.Ldebug_loc26
	.word	.Linfo_string13
	.byte	1
	.byte	79
	.word	56
	.byte	12
	.word	.Ldebug_loc27
	.word	.Linfo_string14
	.byte	1
	.byte	79
	.word	56
	.byte	6
	.word	.Linfo_string15
	.byte	1
	.byte	79
	.word	56
	.byte	13
	.word	716
	.word	.Ltmp72
	.word	.Ltmp75-.Ltmp72
	.byte	1
	.byte	80
	.byte	11
	.byte	17
	.byte	1
	.byte	104
	.word	728
	.byte	18
	.byte	1
	.byte	104
	.word	772
	.byte	15
	.word	.Ldebug_loc23
	.word	783
	.byte	15
	.word	.Ldebug_loc24
	.word	794
	.byte	0
	.byte	16
	.word	234
	.word	.Ldebug_ranges3
	.byte	1
	.byte	82
	.byte	30
	.byte	14
	.word	.Ldebug_loc30
	.word	246
	.byte	14
	.word	.Ldebug_loc29
	.word	257
	.byte	14
	.word	.Ldebug_loc28
	.word	268
	.byte	15
	.word	.Ldebug_loc31
	.word	279
	.byte	0
	.byte	16
	.word	291
	.word	.Ldebug_ranges4
	.byte	1
	.byte	82
	.byte	10
	.byte	14
	.word	.Ldebug_loc32
	.word	303
	.byte	14
	.word	.Ldebug_loc33
	.word	314
	.byte	0
	.byte	0
	.byte	10
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.word	.Linfo_string42
	.byte	1
	.byte	85

	.word	38

	.byte	11
	.word	.Ldebug_loc34
	.word	.Linfo_string27
	.byte	1
	.byte	85
	.word	806
	.byte	12
	.word	.Ldebug_loc39
	.word	.Linfo_string20
	.byte	1
	.byte	87
	.word	38
	.byte	12
	.word	.Ldebug_loc40
	.word	.Linfo_string13
	.byte	1
	.byte	86
	.word	56
	.byte	12
	.word	.Ldebug_loc41
	.word	.Linfo_string15
	.byte	1
	.byte	86
	.word	56
	.byte	12
	.word	.Ldebug_loc42
	.word	.Linfo_string14
	.byte	1
	.byte	86
	.word	56
	.byte	16
	.word	716
	.word	.Ldebug_ranges5
	.byte	1
	.byte	87
	.byte	11
	.byte	14
	.word	.Ldebug_loc35
	.word	728
	.byte	15
	.word	.Ldebug_loc36
	.word	772
	.byte	15
	.word	.Ldebug_loc37
	.word	783
	.byte	15
	.word	.Ldebug_loc38
	.word	794
	.byte	0
	.byte	16
	.word	234
	.word	.Ldebug_ranges6
	.byte	1
	.byte	89
	.byte	10
	.byte	14
	.word	.Ldebug_loc43
	.word	257
	.byte	15
	.word	.Ldebug_loc44
	.word	279
	.byte	0
	.byte	0
	.byte	4
	.word	.Linfo_string30
	.byte	1
	.byte	114

	.word	189
	.byte	1
	.byte	5
	.word	.Linfo_string13
	.byte	1
	.byte	114
	.word	56
	.byte	5
	.word	.Linfo_string25
	.byte	1
	.byte	114
	.word	38
	.byte	6
	.word	.Linfo_string16
	.byte	1
	.byte	115
	.word	201
	.byte	0
	.byte	4
	.word	.Linfo_string31
	.byte	1
	.byte	95

	.word	38
	.byte	1
	.byte	5
	.word	.Linfo_string32
	.byte	1
	.byte	95
	.word	38
	.byte	5
	.word	.Linfo_string22
	.byte	1
	.byte	95
	.word	56
	.byte	5
	.word	.Linfo_string33
	.byte	1
	.byte	95
	.word	56
	.byte	6
	.word	.Linfo_string34
	.byte	1
	.byte	96
	.word	56
	.byte	6
	.word	.Linfo_string35
	.byte	1
	.byte	102
	.word	56
	.byte	6
	.word	.Linfo_string36
	.byte	1
	.byte	104
	.word	38
	.byte	6
	.word	.Linfo_string37
	.byte	1
	.byte	105
	.word	38
	.byte	6
	.word	.Linfo_string20
	.byte	1
	.byte	103
	.word	38
	.byte	0
	.byte	10
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110

	.word	.Linfo_string43
	.byte	1
	.byte	128

	.word	189

	.byte	11
	.word	.Ldebug_loc45
	.word	.Linfo_string32
	.byte	1
	.byte	128
	.word	63
	.byte	13
	.word	1245
	.word	.Ltmp147
	.word	.Ltmp178-.Ltmp147
	.byte	1
	.byte	128
	.byte	36
	.byte	14
	.word	.Ldebug_loc46
	.word	1268
	.byte	15
	.word	.Ldebug_loc51
	.word	1279
	.byte	16
	.word	1291
	.word	.Ldebug_ranges7
	.byte	1
	.byte	116
	.byte	30
	.byte	14
	.word	.Ldebug_loc47
	.word	1303
	.byte	14
	.word	.Ldebug_loc48
	.word	1314
	.byte	14
	.word	.Ldebug_loc49
	.word	1325
	.byte	15
	.word	.Ldebug_loc50
	.word	1336
	.byte	15
	.word	.Ldebug_loc52
	.word	1347
	.byte	15
	.word	.Ldebug_loc53
	.word	1358
	.byte	15
	.word	.Ldebug_loc54
	.word	1369
	.byte	15
	.word	.Ldebug_loc55
	.word	1380
	.byte	0
	.byte	0
	.byte	0
	.byte	10
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110

	.word	.Linfo_string44
	.byte	1
	.byte	130

	.word	189

	.byte	11
	.word	.Ldebug_loc56
	.word	.Linfo_string32
	.byte	1
	.byte	130
	.word	38
	.byte	13
	.word	1245
	.word	.Ltmp181
	.word	.Ltmp209-.Ltmp181
	.byte	1
	.byte	130
	.byte	38
	.byte	19
	.byte	0
	.word	1257
	.byte	14
	.word	.Ldebug_loc57
	.word	1268
	.byte	15
	.word	.Ldebug_loc64
	.word	1279
	.byte	13
	.word	1291
	.word	.Ltmp182
	.word	.Ltmp209-.Ltmp182
	.byte	1
	.byte	116
	.byte	30
	.byte	14
	.word	.Ldebug_loc58
	.word	1303
	.byte	19
	.byte	52
	.word	1314
	.byte	19
	.ascii	"\377\007"
	.word	1325
	.byte	15
	.word	.Ldebug_loc59
	.word	1336
	.byte	15
	.word	.Ldebug_loc60
	.word	1347
	.byte	15
	.word	.Ldebug_loc61
	.word	1380
	.byte	15
	.word	.Ldebug_loc62
	.word	1358
	.byte	15
	.word	.Ldebug_loc63
	.word	1369
	.byte	0
	.byte	0
	.byte	0
	.byte	4
	.word	.Linfo_string38
	.byte	1
	.byte	121

	.word	806
	.byte	1
	.byte	5
	.word	.Linfo_string13
	.byte	1
	.byte	121
	.word	56
	.byte	5
	.word	.Linfo_string25
	.byte	1
	.byte	121
	.word	38
	.byte	6
	.word	.Linfo_string16
	.byte	1
	.byte	122
	.word	813
	.byte	0
	.byte	10
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110

	.word	.Linfo_string45
	.byte	1
	.byte	132

	.word	806

	.byte	11
	.word	.Ldebug_loc65
	.word	.Linfo_string32
	.byte	1
	.byte	132
	.word	63
	.byte	13
	.word	1711
	.word	.Ltmp218
	.word	.Ltmp250-.Ltmp218
	.byte	1
	.byte	132
	.byte	35
	.byte	14
	.word	.Ldebug_loc66
	.word	1734
	.byte	15
	.word	.Ldebug_loc73
	.word	1745
	.byte	13
	.word	1291
	.word	.Ltmp219
	.word	.Ltmp249-.Ltmp219
	.byte	1
	.byte	123
	.byte	35
	.byte	14
	.word	.Ldebug_loc67
	.word	1303
	.byte	19
	.byte	23
	.word	1314
	.byte	19
	.asciz	"\377"
	.word	1325
	.byte	15
	.word	.Ldebug_loc68
	.word	1336
	.byte	15
	.word	.Ldebug_loc69
	.word	1347
	.byte	15
	.word	.Ldebug_loc70
	.word	1380
	.byte	15
	.word	.Ldebug_loc71
	.word	1358
	.byte	15
	.word	.Ldebug_loc72
	.word	1369
	.byte	0
	.byte	0
	.byte	0
	.byte	10
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110

	.word	.Linfo_string46
	.byte	1
	.byte	134

	.word	806

	.byte	11
	.word	.Ldebug_loc74
	.word	.Linfo_string32
	.byte	1
	.byte	134
	.word	38
	.byte	13
	.word	1711
	.word	.Ltmp253
	.word	.Ltmp280-.Ltmp253
	.byte	1
	.byte	134
	.byte	37
	.byte	19
	.byte	0
	.word	1723
	.byte	14
	.word	.Ldebug_loc75
	.word	1734
	.byte	13
	.word	1291
	.word	.Ltmp254
	.word	.Ltmp280-.Ltmp254
	.byte	1
	.byte	123
	.byte	35
	.byte	14
	.word	.Ldebug_loc76
	.word	1303
	.byte	19
	.byte	23
	.word	1314
	.byte	19
	.asciz	"\377"
	.word	1325
	.byte	15
	.word	.Ldebug_loc77
	.word	1336
	.byte	15
	.word	.Ldebug_loc78
	.word	1347
	.byte	15
	.word	.Ldebug_loc79
	.word	1380
	.byte	15
	.word	.Ldebug_loc80
	.word	1358
	.byte	15
	.word	.Ldebug_loc81
	.word	1369
	.byte	0
	.byte	0
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp29-.Lfunc_begin0
	.word	.Ltmp30-.Lfunc_begin0
	.word	0
	.word	0
.Ldebug_ranges1:
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp30-.Lfunc_begin0
	.word	.Ltmp41-.Lfunc_begin0
	.word	.Ltmp43-.Lfunc_begin0
	.word	.Ltmp45-.Lfunc_begin0
	.word	0
	.word	0
.Ldebug_ranges2:
	.word	.Ltmp46-.Lfunc_begin0
	.word	.Ltmp53-.Lfunc_begin0
	.word	.Ltmp54-.Lfunc_begin0
	.word	.Ltmp55-.Lfunc_begin0
	.word	0
	.word	0
.Ldebug_ranges3:
	.word	.Ltmp79-.Lfunc_begin0
	.word	.Ltmp86-.Lfunc_begin0
	.word	.Ltmp100-.Lfunc_begin0
	.word	.Ltmp101-.Lfunc_begin0
	.word	0
	.word	0
.Ldebug_ranges4:
	.word	.Ltmp86-.Lfunc_begin0
	.word	.Ltmp99-.Lfunc_begin0
	.word	.Ltmp101-.Lfunc_begin0
	.word	.Ltmp112-.Lfunc_begin0
	.word	.Ltmp113-.Lfunc_begin0
	.word	.Ltmp115-.Lfunc_begin0
	.word	0
	.word	0
.Ldebug_ranges5:
	.word	.Ltmp116-.Lfunc_begin0
	.word	.Ltmp121-.Lfunc_begin0
	.word	.Ltmp123-.Lfunc_begin0
	.word	.Ltmp125-.Lfunc_begin0
	.word	0
	.word	0
.Ldebug_ranges6:
	.word	.Ltmp129-.Lfunc_begin0
	.word	.Ltmp136-.Lfunc_begin0
	.word	.Ltmp138-.Lfunc_begin0
	.word	.Ltmp140-.Lfunc_begin0
	.word	0
	.word	0
.Ldebug_ranges7:
	.word	.Ltmp148-.Lfunc_begin0
	.word	.Ltmp154-.Lfunc_begin0
	.word	.Ltmp157-.Lfunc_begin0
	.word	.Ltmp177-.Lfunc_begin0
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"fpconv.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"unsigned long long"
.Linfo_string4:
	.asciz	"u64"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"long long"
.Linfo_string7:
	.asciz	"i64"
.Linfo_string8:
	.asciz	"unsigned int"
.Linfo_string9:
	.asciz	"u32"
.Linfo_string10:
	.asciz	"double_parts"
.Linfo_string11:
	.asciz	"d"
.Linfo_string12:
	.asciz	"double"
.Linfo_string13:
	.asciz	"negative"
.Linfo_string14:
	.asciz	"e"
.Linfo_string15:
	.asciz	"nan"
.Linfo_string16:
	.asciz	"v"
.Linfo_string17:
	.asciz	"u"
.Linfo_string18:
	.asciz	"dbits"
.Linfo_string19:
	.asciz	"biased"
.Linfo_string20:
	.asciz	"m"
.Linfo_string21:
	.asciz	"integer_part"
.Linfo_string22:
	.asciz	"bits"
.Linfo_string23:
	.asciz	"shift"
.Linfo_string24:
	.asciz	"to_signed"
.Linfo_string25:
	.asciz	"magnitude"
.Linfo_string26:
	.asciz	"float_parts"
.Linfo_string27:
	.asciz	"f"
.Linfo_string28:
	.asciz	"float"
.Linfo_string29:
	.asciz	"fbits"
.Linfo_string30:
	.asciz	"double_of"
.Linfo_string31:
	.asciz	"round_to_float"
.Linfo_string32:
	.asciz	"x"
.Linfo_string33:
	.asciz	"bias"
.Linfo_string34:
	.asciz	"width"
.Linfo_string35:
	.asciz	"drop"
.Linfo_string36:
	.asciz	"rest"
.Linfo_string37:
	.asciz	"half"
.Linfo_string38:
	.asciz	"float_of"
.Linfo_string39:
	.asciz	"__fixdfdi"
.Linfo_string40:
	.asciz	"__fixunsdfdi"
.Linfo_string41:
	.asciz	"__fixsfdi"
.Linfo_string42:
	.asciz	"__fixunssfdi"
.Linfo_string43:
	.asciz	"__floatdidf"
.Linfo_string44:
	.asciz	"__floatundidf"
.Linfo_string45:
	.asciz	"__floatdisf"
.Linfo_string46:
	.asciz	"__floatundisf"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
