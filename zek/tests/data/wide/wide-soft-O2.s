	.text
	.file	"wide.c"
	.file	1 "wide.c"
	.globl	keep
	.p2align	2
	.type	keep,@function
keep:
.Lfunc_begin0:
	.loc	1 37 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 37 58 prologue_end
	sethi %hi(lsink), %i2
.Ltmp1:
	std %i0, [%i2+%lo(lsink)]
	.loc	1 37 63 is_stmt 0
	ret
	restore
.Ltmp2:
.Lfunc_end0:
	.size	keep, .Lfunc_end0-keep
	.cfi_endproc

	.globl	scale
	.p2align	2
	.type	scale,@function
scale:
.Lfunc_begin1:
	.loc	1 41 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp3:
	.loc	1 42 19 prologue_end
	smul %i2, 3, %i2
.Ltmp4:
	umul %i3, 3, %i3
.Ltmp5:
	rd %y, %g2
.Ltmp6:
	add %g2, %i2, %g2
	.loc	1 42 40 is_stmt 0
	sll %i4, 28, %i2
	srl %i5, 4, %g3
	or %g3, %i2, %i2
	srl %i4, 4, %g3
	.loc	1 42 23
	addcc %i2, %i3, %i2
.Ltmp7:
	addxcc %g3, %g2, %i3
.Ltmp8:
	.loc	1 43 3 is_stmt 1
	mov	%i3, %o0
	call keep
	mov	%i2, %o1
.Ltmp9:
	.loc	1 44 19
	xor %i3, %i4, %i4
.Ltmp10:
	xor %i2, %i5, %i5
.Ltmp11:
	.loc	1 45 3
	mov	%i4, %o0
	call keep
	mov	%i5, %o1
.Ltmp12:
	.loc	1 46 18
	mov	%i0, %o0
	call __fixdfdi
	mov	%i1, %o1
.Ltmp13:
	.loc	1 46 12 is_stmt 0
	addcc %i2, %o1, %i0
.Ltmp14:
	addxcc %i3, %o0, %i2
.Ltmp15:
	.loc	1 46 16
	addcc %i0, %i5, %i1
.Ltmp16:
	addxcc %i2, %i4, %i0
	.loc	1 46 3
	ret
	restore
.Ltmp17:
.Lfunc_end1:
	.size	scale, .Lfunc_end1-scale
	.cfi_endproc

	.globl	modp
	.p2align	2
	.type	modp,@function
modp:
.Lfunc_begin2:
	.loc	1 51 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp18:
	.loc	1 52 9 prologue_end
	smul %i0, 5, %i4
	umul %i1, 5, %i0
.Ltmp19:
	rd %y, %i1
.Ltmp20:
	add %i1, %i4, %i4
.Ltmp21:
	.loc	1 53 3
	mov	%i4, %o0
	call keep
	mov	%i0, %o1
.Ltmp22:
	.loc	1 54 9
	addcc %i0, %i3, %i3
.Ltmp23:
	addxcc %i4, %i2, %i2
.Ltmp24:
	.loc	1 55 3
	mov	%i2, %o0
	call keep
	mov	%i3, %o1
.Ltmp25:
	.loc	1 56 12
	addcc %i3, %i0, %i1
	addxcc %i2, %i4, %i0
.Ltmp26:
	.loc	1 56 3 is_stmt 0
	ret
	restore
.Ltmp27:
.Lfunc_end2:
	.size	modp, .Lfunc_end2-modp
	.cfi_endproc

	.globl	cd
	.p2align	2
	.type	cd,@function
cd:
.Lfunc_begin3:
	.loc	1 60 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i4
.Ltmp28:
	mov	%i0, %i3
.Ltmp29:
	sethi 1049088, %o2
	mov	%g0, %i2
.Ltmp30:
	.loc	1 62 18 prologue_end
	mov	%i0, %o0
	mov	%i1, %o1
	call __muldf3
	mov	%i2, %o3
.Ltmp31:
	mov	%o0, %i0
	mov	%o1, %i1
.Ltmp32:
	.loc	1 0 18 is_stmt 0
	sethi 1050112, %o2
	.loc	1 63 18 is_stmt 1
	mov	%i3, %o0
	mov	%i4, %o1
	call __muldf3
	mov	%i2, %o3
.Ltmp33:
	mov	%o0, %i2
	mov	%o1, %i3
.Ltmp34:
	.loc	1 65 1
	ret
	restore
.Ltmp35:
.Lfunc_end3:
	.size	cd, .Lfunc_end3-cd
	.cfi_endproc

	.globl	cf
	.p2align	2
	.type	cf,@function
cf:
.Lfunc_begin4:
	.loc	1 68 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i0, %i1
.Ltmp36:
	sethi 1052672, %o1
.Ltmp37:
	.loc	1 70 18 prologue_end
	call __mulsf3
	mov	%i0, %o0
.Ltmp38:
	mov	%o0, %i0
.Ltmp39:
	.loc	1 0 18 is_stmt 0
	sethi 1060864, %o1
	.loc	1 71 18 is_stmt 1
	call __mulsf3
	mov	%i1, %o0
.Ltmp40:
	mov	%o0, %i1
.Ltmp41:
	.loc	1 73 1
	ret
	restore
.Ltmp42:
.Lfunc_end4:
	.size	cf, .Lfunc_end4-cf
	.cfi_endproc

	.globl	mkpair
	.p2align	2
	.type	mkpair,@function
mkpair:
.Lfunc_begin5:
	.loc	1 76 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp43:
	ld [%fp+64], %i1
.Ltmp44:
	.loc	1 77 19 prologue_end
	st %i0, [%i1]
	.loc	1 77 25 is_stmt 0
	mov	%i0, %o0
	call __addsf3
	mov	%i0, %o1
.Ltmp45:
	.loc	1 77 23
	call __extendsfdf2
	nop
.Ltmp46:
	.loc	1 77 19
	std %o0, [%i1+8]
	.loc	1 78 3 is_stmt 1
	jmp %i7+12
	restore %g0, %i1, %o0
.Ltmp47:
.Lfunc_end5:
	.size	mkpair, .Lfunc_end5-mkpair
	.cfi_endproc

	.globl	half
	.p2align	2
	.type	half,@function
half:
.Lfunc_begin6:
	.loc	1 81 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	sethi 1046528, %o2
	mov	%g0, %o3
.Ltmp48:
	.loc	1 81 70 prologue_end
	mov	%i0, %o0
	call __muldf3
	mov	%i1, %o1
.Ltmp49:
	mov	%o0, %i0
.Ltmp50:
	.loc	1 81 61 is_stmt 0
	ret
	restore %g0, %o1, %o1
.Ltmp51:
.Lfunc_end6:
	.size	half, .Lfunc_end6-half
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin7:
	.loc	1 84 0 is_stmt 1
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	sethi 3505795, %i0
	or %i0, 512, %o3
	sethi 18641, %i0
	or %i0, 359, %o4
	sethi 2255603, %i0
	or %i0, 495, %o5
	sethi 1048064, %o0
	mov	%g0, %i0
	mov	-2, %o2
.Ltmp52:
	.loc	1 85 16 prologue_end
	call scale
	mov	%i0, %o1
.Ltmp53:
	mov	%o0, %i1
	mov	%o1, %o2
	.loc	1 85 3 is_stmt 0
	sethi %hi(.L.str), %i2
	add %i2, %lo(.L.str), %o0
	call hex
	mov	%i1, %o1
.Ltmp54:
	.loc	1 0 3
	mov	1, %o0
	mov	7, %o3
	.loc	1 86 15 is_stmt 1
	mov	%o0, %o1
	call modp
	mov	%i0, %o2
.Ltmp55:
	mov	%o0, %i1
	mov	%o1, %o2
	.loc	1 86 3 is_stmt 0
	sethi %hi(.L.str.1), %i2
	add %i2, %lo(.L.str.1), %o0
	call hex
	mov	%i1, %o1
.Ltmp56:
	.loc	1 0 3
	sethi 1046528, %o0
	.loc	1 87 23 is_stmt 1
	call cd
	mov	%i0, %o1
.Ltmp57:
	mov	%o0, %i1
	mov	%o1, %i2
	mov	%o2, %i3
	mov	%o3, %i4
.Ltmp58:
	.loc	1 88 3
	sethi %hi(.L.str.2), %i5
	add %i5, %lo(.L.str.2), %o0
	mov	%i1, %o1
	call hex
	mov	%i2, %o2
.Ltmp59:
	.loc	1 89 3
	sethi %hi(.L.str.3), %i1
	add %i1, %lo(.L.str.3), %o0
	mov	%i3, %o1
	call hex
	mov	%i4, %o2
.Ltmp60:
	.loc	1 90 22
	call cf
	sethi 1032192, %o0
.Ltmp61:
	.loc	1 91 21
	call __extendsfdf2
	mov	%o1, %i1
.Ltmp62:
	mov	%o0, %i2
	mov	%o1, %o2
.Ltmp63:
	.loc	1 91 3 is_stmt 0
	sethi %hi(.L.str.4), %i3
	add %i3, %lo(.L.str.4), %o0
	call hex
	mov	%i2, %o1
.Ltmp64:
	.loc	1 92 21 is_stmt 1
	call __extendsfdf2
	mov	%i1, %o0
.Ltmp65:
	mov	%o0, %i1
	mov	%o1, %o2
.Ltmp66:
	.loc	1 92 3 is_stmt 0
	sethi %hi(.L.str.5), %i2
	add %i2, %lo(.L.str.5), %o0
	call hex
	mov	%i1, %o1
.Ltmp67:
	.loc	1 0 3
	add %fp, -16, %i1
	sethi 1050624, %o0
	.loc	1 93 19 is_stmt 1
	call mkpair
	st %i1, [%sp+64]
	unimp 16
.Ltmp68:
	.loc	1 94 24
	ldd [%fp+-8], %i2
.Ltmp69:
	.loc	1 94 3 is_stmt 0
	sethi %hi(.L.str.6), %i1
	add %i1, %lo(.L.str.6), %o0
	mov	%i2, %o1
	call hex
	mov	%i3, %o2
.Ltmp70:
	.loc	1 95 25 is_stmt 1
	sethi %hi(gld), %i1
	.loc	1 95 20 is_stmt 0
	call half
	ldd [%i1+%lo(gld)], %o0
.Ltmp71:
	mov	%o0, %i1
	mov	%o1, %o2
.Ltmp72:
	.loc	1 95 3
	sethi %hi(.L.str.7), %i2
	add %i2, %lo(.L.str.7), %o0
	call hex
	mov	%i1, %o1
.Ltmp73:
	.loc	1 96 20 is_stmt 1
	sethi %hi(arr), %i1
	add %i1, %lo(arr), %i1
	ldd [%i1+8], %i2
.Ltmp74:
	.loc	1 96 3 is_stmt 0
	sethi %hi(.L.str.8), %i1
	add %i1, %lo(.L.str.8), %o0
	mov	%i2, %o1
	call hex
	mov	%i3, %o2
.Ltmp75:
	.loc	1 97 3 is_stmt 1
	sethi %hi(.L.str.9), %i1
	add %i1, %lo(.L.str.9), %o0
	mov	8, %o2
	call hex
	mov	%i0, %o1
.Ltmp76:
	.loc	1 98 3
	ret
	restore
.Ltmp77:
.Lfunc_end7:
	.size	main, .Lfunc_end7-main
	.cfi_endproc

	.p2align	2
	.type	hex,@function
hex:
.Lfunc_begin8:
	.loc	1 19 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp78:
	.loc	1 20 10 prologue_end
	ldub [%i0], %i3
	.loc	1 20 3 is_stmt 0
	cmp %i3, 0
	be	.LBB8_3
	nop
.Ltmp79:
	add %i0, 1, %i0
.Ltmp80:
.LBB8_2:
	.loc	1 21 13 is_stmt 1
	sll %i3, 24, %i3
	.loc	1 21 5 is_stmt 0
	call putchar
	sra %i3, 24, %o0
.Ltmp81:
	.loc	1 20 10 is_stmt 1
	ldub [%i0], %i3
	.loc	1 20 3 is_stmt 0
	cmp %i3, 0
	bne	.LBB8_2
	add %i0, 1, %i0
.Ltmp82:
.LBB8_3:
	.loc	1 22 3 is_stmt 1
	call putchar
	mov	61, %o0
.Ltmp83:
	.loc	1 24 35
	srl %i1, 28, %i3
	.loc	1 24 13 is_stmt 0
	sethi %hi(.L.str.10), %i0
.Ltmp84:
	add %i0, %lo(.L.str.10), %i0
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp85:
	.loc	1 24 35
	srl %i1, 24, %i3
	.loc	1 24 13
	and %i3, 15, %i3
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp86:
	.loc	1 24 35
	srl %i1, 20, %i3
	.loc	1 24 13
	and %i3, 15, %i3
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp87:
	.loc	1 24 35
	srl %i1, 16, %i3
	.loc	1 24 13
	and %i3, 15, %i3
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp88:
	.loc	1 24 35
	srl %i1, 12, %i3
	.loc	1 24 13
	and %i3, 15, %i3
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp89:
	.loc	1 24 35
	srl %i1, 8, %i3
	.loc	1 24 13
	and %i3, 15, %i3
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp90:
	.loc	1 24 35
	srl %i1, 4, %i3
	.loc	1 24 13
	and %i3, 15, %i3
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp91:
	.loc	1 24 13
	and %i1, 15, %i1
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp92:
	.loc	1 24 13
	srl %i2, 28, %i1
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp93:
	.loc	1 24 13
	srl %i2, 24, %i1
	and %i1, 15, %i1
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp94:
	.loc	1 24 13
	srl %i2, 20, %i1
	and %i1, 15, %i1
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp95:
	.loc	1 24 13
	srl %i2, 16, %i1
	and %i1, 15, %i1
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp96:
	.loc	1 24 13
	srl %i2, 12, %i1
	and %i1, 15, %i1
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp97:
	.loc	1 24 13
	srl %i2, 8, %i1
	and %i1, 15, %i1
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp98:
	.loc	1 24 13
	srl %i2, 4, %i1
	and %i1, 15, %i1
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp99:
	.loc	1 24 13
	and %i2, 15, %i1
	.loc	1 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp100:
	.loc	1 25 3 is_stmt 1
	call putchar
	mov	10, %o0
.Ltmp101:
	.loc	1 26 1
	ret
	restore
.Ltmp102:
.Lfunc_end8:
	.size	hex, .Lfunc_end8-hex
	.cfi_endproc

	.type	gld,@object
	.data
	.globl	gld
	.p2align	3
gld:
	.word	1073872896
	.word	0
	.size	gld, 8

	.type	arr,@object
	.globl	arr
	.p2align	3
arr:
	.word	1073217536
	.word	0
	.word	3219128320
	.word	0
	.word	1074790400
	.word	0
	.size	arr, 24

	.type	lsink,@object
	.section	.bss,#alloc,#write
	.globl	lsink
	.p2align	3
lsink:
	.word	0
	.word	0
	.size	lsink, 8

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"scale"
	.size	.L.str, 6

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"modp"
	.size	.L.str.1, 5

	.type	.L.str.2,@object
.L.str.2:
	.asciz	"cd.re"
	.size	.L.str.2, 6

	.type	.L.str.3,@object
.L.str.3:
	.asciz	"cd.im"
	.size	.L.str.3, 6

	.type	.L.str.4,@object
.L.str.4:
	.asciz	"cf.re"
	.size	.L.str.4, 6

	.type	.L.str.5,@object
.L.str.5:
	.asciz	"cf.im"
	.size	.L.str.5, 6

	.type	.L.str.6,@object
.L.str.6:
	.asciz	"pair.d"
	.size	.L.str.6, 7

	.type	.L.str.7,@object
.L.str.7:
	.asciz	"half"
	.size	.L.str.7, 5

	.type	.L.str.8,@object
.L.str.8:
	.asciz	"arr1"
	.size	.L.str.8, 5

	.type	.L.str.9,@object
.L.str.9:
	.asciz	"sizeof"
	.size	.L.str.9, 7

	.type	.L.str.10,@object
.L.str.10:
	.asciz	"0123456789abcdef"
	.size	.L.str.10, 17

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Ltmp0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
	.half	3
	.byte	107
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Ltmp14-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp14-.Lfunc_begin0
	.word	.Ltmp16-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	6
	.byte	109
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp11-.Lfunc_begin0
	.half	3
	.byte	109
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc4:
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	.Ltmp8-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	.Ltmp15-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	3
	.byte	107
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc5:
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp11-.Lfunc_begin0
	.half	3
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp11-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	6
	.byte	108
	.byte	147
	.byte	4
	.byte	109
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc6:
	.word	.Lfunc_begin2-.Lfunc_begin0
	.word	.Ltmp19-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp19-.Lfunc_begin0
	.word	.Ltmp20-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp20-.Lfunc_begin0
	.word	.Ltmp21-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp21-.Lfunc_begin0
	.word	.Ltmp26-.Lfunc_begin0
	.half	6
	.byte	108
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp26-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	3
	.byte	108
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc7:
	.word	.Ltmp20-.Lfunc_begin0
	.word	.Ltmp23-.Lfunc_begin0
	.half	6
	.byte	107
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	.Ltmp23-.Lfunc_begin0
	.word	.Ltmp24-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.word	.Ltmp24-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	6
	.byte	106
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc8:
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp29-.Lfunc_begin0
	.half	3
	.byte	108
	.byte	147
	.byte	4
	.word	.Ltmp29-.Lfunc_begin0
	.word	.Ltmp34-.Lfunc_begin0
	.half	6
	.byte	108
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.word	.Ltmp34-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	3
	.byte	108
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc9:
	.word	.Lfunc_begin4-.Lfunc_begin0
	.word	.Ltmp36-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp36-.Lfunc_begin0
	.word	.Ltmp41-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc10:
	.word	.Lfunc_begin6-.Lfunc_begin0
	.word	.Ltmp50-.Lfunc_begin0
	.half	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.word	.Ltmp50-.Lfunc_begin0
	.word	.Lfunc_end6-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc11:
	.word	.Lfunc_begin8-.Lfunc_begin0
	.word	.Ltmp84-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc12:
	.word	.Ltmp83-.Lfunc_begin0
	.word	.Ltmp85-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	60
	.byte	159
	.word	.Ltmp85-.Lfunc_begin0
	.word	.Ltmp86-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	56
	.byte	159
	.word	.Ltmp86-.Lfunc_begin0
	.word	.Ltmp87-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	52
	.byte	159
	.word	.Ltmp87-.Lfunc_begin0
	.word	.Ltmp88-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	48
	.byte	159
	.word	.Ltmp88-.Lfunc_begin0
	.word	.Ltmp89-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	44
	.byte	159
	.word	.Ltmp89-.Lfunc_begin0
	.word	.Ltmp90-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	40
	.byte	159
	.word	.Ltmp90-.Lfunc_begin0
	.word	.Ltmp91-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	36
	.byte	159
	.word	.Ltmp91-.Lfunc_begin0
	.word	.Ltmp92-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	32
	.byte	159
	.word	.Ltmp92-.Lfunc_begin0
	.word	.Ltmp93-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	28
	.byte	159
	.word	.Ltmp93-.Lfunc_begin0
	.word	.Ltmp94-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	24
	.byte	159
	.word	.Ltmp94-.Lfunc_begin0
	.word	.Ltmp95-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	20
	.byte	159
	.word	.Ltmp95-.Lfunc_begin0
	.word	.Ltmp96-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	16
	.byte	159
	.word	.Ltmp96-.Lfunc_begin0
	.word	.Ltmp97-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	12
	.byte	159
	.word	.Ltmp97-.Lfunc_begin0
	.word	.Ltmp98-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	8
	.byte	159
	.word	.Ltmp98-.Lfunc_begin0
	.word	.Ltmp99-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	4
	.byte	159
	.word	.Ltmp99-.Lfunc_begin0
	.word	.Ltmp100-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	.Ltmp100-.Lfunc_begin0
	.word	.Lfunc_end8-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	124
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
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	5
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	6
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
	.byte	7
	.byte	53
	.byte	0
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
	.byte	9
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
	.ascii	"\211\202\001"
	.byte	0
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	0
	.byte	0
	.byte	13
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
	.byte	14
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
	.byte	15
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
	.byte	16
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
	.byte	17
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
	.byte	18
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	19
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
	.byte	20
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	21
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
	.byte	22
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
	.byte	23
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	24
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
	.word	.Lfunc_end8-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	10
	.byte	5
	.byte	3
	.word	gld
	.byte	3
	.word	.Linfo_string4
	.byte	4
	.byte	8
	.byte	2
	.word	.Linfo_string5
	.word	79

	.byte	1
	.byte	11
	.byte	5
	.byte	3
	.word	arr
	.byte	4
	.word	55
	.byte	5
	.word	91
	.byte	3
	.byte	0
	.byte	6
	.word	.Linfo_string6
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string7
	.word	115

	.byte	1
	.byte	9
	.byte	5
	.byte	3
	.word	lsink
	.byte	7
	.word	120
	.byte	3
	.word	.Linfo_string8
	.byte	5
	.byte	8
	.byte	8
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string11
	.byte	1
	.byte	37


	.byte	9
	.word	.Ldebug_loc0
	.word	.Linfo_string26
	.byte	1
	.byte	37
	.word	120
	.byte	0
	.byte	10
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string12
	.byte	1
	.byte	40

	.word	120

	.byte	9
	.word	.Ldebug_loc2
	.word	.Linfo_string20
	.byte	1
	.byte	40
	.word	1048
	.byte	9
	.word	.Ldebug_loc1
	.word	.Linfo_string26
	.byte	1
	.byte	40
	.word	120
	.byte	9
	.word	.Ldebug_loc3
	.word	.Linfo_string27
	.byte	1
	.byte	40
	.word	1055
	.byte	11
	.word	.Ldebug_loc4
	.word	.Linfo_string29
	.byte	1
	.byte	42
	.word	120
	.byte	11
	.word	.Ldebug_loc5
	.word	.Linfo_string30
	.byte	1
	.byte	44
	.word	120
	.byte	12
	.word	127
	.word	.Ltmp9
	.byte	12
	.word	127
	.word	.Ltmp12
	.byte	0
	.byte	10
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string13
	.byte	1
	.byte	50

	.word	120

	.byte	9
	.word	.Ldebug_loc6
	.word	.Linfo_string31
	.byte	1
	.byte	50
	.word	120
	.byte	9
	.word	.Ldebug_loc7
	.word	.Linfo_string32
	.byte	1
	.byte	50
	.word	120
	.byte	12
	.word	127
	.word	.Ltmp22
	.byte	12
	.word	127
	.word	.Ltmp25
	.byte	0
	.byte	10
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.word	.Linfo_string14
	.byte	1
	.byte	59

	.word	994

	.byte	9
	.word	.Ldebug_loc8
	.word	.Linfo_string30
	.byte	1
	.byte	59
	.word	1048
	.byte	13
	.word	.Linfo_string33
	.byte	1
	.byte	61
	.word	994
	.byte	0
	.byte	10
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110

	.word	.Linfo_string16
	.byte	1
	.byte	67

	.word	1001

	.byte	9
	.word	.Ldebug_loc9
	.word	.Linfo_string30
	.byte	1
	.byte	67
	.word	1041
	.byte	13
	.word	.Linfo_string33
	.byte	1
	.byte	69
	.word	1001
	.byte	0
	.byte	10
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110

	.word	.Linfo_string17
	.byte	1
	.byte	75

	.word	1008

	.byte	14
	.byte	1
	.byte	104
	.word	.Linfo_string18
	.byte	1
	.byte	75
	.word	1041
	.byte	15
	.byte	3
	.byte	145
	.asciz	"\300"
	.word	.Linfo_string34
	.byte	1
	.byte	77
	.word	1008
	.byte	0
	.byte	10
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110

	.word	.Linfo_string23
	.byte	1
	.byte	81

	.word	55

	.byte	9
	.word	.Ldebug_loc10
	.word	.Linfo_string30
	.byte	1
	.byte	81
	.word	55
	.byte	0
	.byte	10
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110

	.word	.Linfo_string24
	.byte	1
	.byte	83

	.word	987

	.byte	15
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string34
	.byte	1
	.byte	93
	.word	1008
	.byte	13
	.word	.Linfo_string35
	.byte	1
	.byte	87
	.word	994
	.byte	13
	.word	.Linfo_string36
	.byte	1
	.byte	90
	.word	1001
	.byte	12
	.word	160
	.word	.Ltmp53
	.byte	12
	.word	730
	.word	.Ltmp54
	.byte	12
	.word	275
	.word	.Ltmp55
	.byte	12
	.word	730
	.word	.Ltmp56
	.byte	12
	.word	345
	.word	.Ltmp57
	.byte	12
	.word	730
	.word	.Ltmp59
	.byte	12
	.word	730
	.word	.Ltmp60
	.byte	12
	.word	393
	.word	.Ltmp61
	.byte	12
	.word	730
	.word	.Ltmp64
	.byte	12
	.word	730
	.word	.Ltmp67
	.byte	12
	.word	441
	.word	.Ltmp68
	.byte	12
	.word	730
	.word	.Ltmp70
	.byte	12
	.word	491
	.word	.Ltmp71
	.byte	12
	.word	730
	.word	.Ltmp73
	.byte	12
	.word	730
	.word	.Ltmp75
	.byte	12
	.word	730
	.word	.Ltmp76
	.byte	0
	.byte	16
	.word	.Lfunc_begin8
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110

	.word	.Linfo_string25
	.byte	1
	.byte	18

	.byte	9
	.word	.Ldebug_loc11
	.word	.Linfo_string37
	.byte	1
	.byte	18
	.word	1062
	.byte	17
	.word	.Linfo_string26
	.byte	1
	.byte	18
	.word	1055
	.byte	18
	.word	.Ltmp83
	.word	.Ltmp100-.Ltmp83
	.byte	11
	.word	.Ldebug_loc12
	.word	.Linfo_string39
	.byte	1
	.byte	23
	.word	987
	.byte	0
	.byte	12
	.word	970
	.word	.Ltmp81
	.byte	12
	.word	970
	.word	.Ltmp83
	.byte	12
	.word	970
	.word	.Ltmp85
	.byte	12
	.word	970
	.word	.Ltmp86
	.byte	12
	.word	970
	.word	.Ltmp87
	.byte	12
	.word	970
	.word	.Ltmp88
	.byte	12
	.word	970
	.word	.Ltmp89
	.byte	12
	.word	970
	.word	.Ltmp90
	.byte	12
	.word	970
	.word	.Ltmp91
	.byte	12
	.word	970
	.word	.Ltmp92
	.byte	12
	.word	970
	.word	.Ltmp93
	.byte	12
	.word	970
	.word	.Ltmp94
	.byte	12
	.word	970
	.word	.Ltmp95
	.byte	12
	.word	970
	.word	.Ltmp96
	.byte	12
	.word	970
	.word	.Ltmp97
	.byte	12
	.word	970
	.word	.Ltmp98
	.byte	12
	.word	970
	.word	.Ltmp99
	.byte	12
	.word	970
	.word	.Ltmp100
	.byte	12
	.word	970
	.word	.Ltmp101
	.byte	0
	.byte	19
	.word	.Linfo_string9
	.byte	1
	.byte	7

	.word	987


	.byte	20
	.word	987
	.byte	0
	.byte	3
	.word	.Linfo_string10
	.byte	5
	.byte	4
	.byte	3
	.word	.Linfo_string15
	.byte	3
	.byte	16
	.byte	3
	.word	.Linfo_string15
	.byte	3
	.byte	8
	.byte	21
	.word	.Linfo_string22
	.byte	16
	.byte	1
	.byte	13
	.byte	22
	.word	.Linfo_string18
	.word	1041
	.byte	1
	.byte	14
	.byte	0
	.byte	22
	.word	.Linfo_string20
	.word	1048
	.byte	1
	.byte	15
	.byte	8
	.byte	0
	.byte	3
	.word	.Linfo_string19
	.byte	4
	.byte	4
	.byte	3
	.word	.Linfo_string21
	.byte	4
	.byte	8
	.byte	3
	.word	.Linfo_string28
	.byte	7
	.byte	8
	.byte	23
	.word	1067
	.byte	24
	.word	1072
	.byte	3
	.word	.Linfo_string38
	.byte	6
	.byte	1
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"wide.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"gld"
.Linfo_string4:
	.asciz	"long double"
.Linfo_string5:
	.asciz	"arr"
.Linfo_string6:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string7:
	.asciz	"lsink"
.Linfo_string8:
	.asciz	"long long"
.Linfo_string9:
	.asciz	"putchar"
.Linfo_string10:
	.asciz	"int"
.Linfo_string11:
	.asciz	"keep"
.Linfo_string12:
	.asciz	"scale"
.Linfo_string13:
	.asciz	"modp"
.Linfo_string14:
	.asciz	"cd"
.Linfo_string15:
	.asciz	"complex"
.Linfo_string16:
	.asciz	"cf"
.Linfo_string17:
	.asciz	"mkpair"
.Linfo_string18:
	.asciz	"f"
.Linfo_string19:
	.asciz	"float"
.Linfo_string20:
	.asciz	"d"
.Linfo_string21:
	.asciz	"double"
.Linfo_string22:
	.asciz	"pair"
.Linfo_string23:
	.asciz	"half"
.Linfo_string24:
	.asciz	"main"
.Linfo_string25:
	.asciz	"hex"
.Linfo_string26:
	.asciz	"v"
.Linfo_string27:
	.asciz	"u"
.Linfo_string28:
	.asciz	"unsigned long long"
.Linfo_string29:
	.asciz	"w"
.Linfo_string30:
	.asciz	"x"
.Linfo_string31:
	.asciz	"a"
.Linfo_string32:
	.asciz	"b"
.Linfo_string33:
	.asciz	"r"
.Linfo_string34:
	.asciz	"p"
.Linfo_string35:
	.asciz	"c"
.Linfo_string36:
	.asciz	"g"
.Linfo_string37:
	.asciz	"label"
.Linfo_string38:
	.asciz	"char"
.Linfo_string39:
	.asciz	"i"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
