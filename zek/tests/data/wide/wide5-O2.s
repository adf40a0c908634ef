	.text
	.file	"wide.c"
	.file	0 "wide.c" md5 0x851a34d45c409a4aef06c7156f09a3ab
	.globl	keep
	.p2align	2
	.type	keep,@function
keep:
.Lfunc_begin0:
	.loc	0 37 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	0 37 58 prologue_end
	sethi %hi(lsink), %i2
.Ltmp1:
	std %i0, [%i2+%lo(lsink)]
	.loc	0 37 63 is_stmt 0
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
	.loc	0 41 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp3:
	.loc	0 42 19 prologue_end
	smul %i2, 3, %i2
.Ltmp4:
	umul %i3, 3, %i3
.Ltmp5:
	rd %y, %g2
.Ltmp6:
	add %g2, %i2, %g2
	.loc	0 42 40 is_stmt 0
	sll %i4, 28, %i2
	srl %i5, 4, %g3
	or %g3, %i2, %i2
	.loc	0 42 23
	addcc %i2, %i3, %i2
.Ltmp7:
	.loc	0 42 40
	srl %i4, 4, %i3
	.loc	0 42 23
	addxcc %i3, %g2, %i3
.Ltmp8:
	.loc	0 43 3 is_stmt 1
	mov	%i3, %o0
	call keep
	mov	%i2, %o1
.Ltmp9:
	.loc	0 44 19
	xor %i3, %i4, %i4
.Ltmp10:
	xor %i2, %i5, %i5
.Ltmp11:
	.loc	0 45 3
	mov	%i4, %o0
	call keep
	mov	%i5, %o1
.Ltmp12:
	.loc	0 46 18
	mov	%i0, %o0
	call __fixdfdi
	mov	%i1, %o1
.Ltmp13:
	.loc	0 46 12 is_stmt 0
	addcc %i2, %o1, %i0
.Ltmp14:
	addxcc %i3, %o0, %i2
.Ltmp15:
	.loc	0 46 16
	addcc %i0, %i5, %i1
.Ltmp16:
	addxcc %i2, %i4, %i0
	.loc	0 46 3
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
	.loc	0 51 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp18:
	.loc	0 52 9 prologue_end
	smul %i0, 5, %i4
	umul %i1, 5, %i0
.Ltmp19:
	rd %y, %i1
.Ltmp20:
	add %i1, %i4, %i4
.Ltmp21:
	.loc	0 53 3
	mov	%i4, %o0
	call keep
	mov	%i0, %o1
.Ltmp22:
	.loc	0 54 9
	addcc %i0, %i3, %i3
.Ltmp23:
	addxcc %i4, %i2, %i2
.Ltmp24:
	.loc	0 55 3
	mov	%i2, %o0
	call keep
	mov	%i3, %o1
.Ltmp25:
	.loc	0 56 12
	addcc %i3, %i0, %i1
	addxcc %i2, %i4, %i0
.Ltmp26:
	.loc	0 56 3 is_stmt 0
	ret
	restore
.Ltmp27:
.Lfunc_end2:
	.size	modp, .Lfunc_end2-modp
	.cfi_endproc

	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI3_0:
	.word	1074266112
	.word	0
.LCPI3_1:
	.word	1075314688
	.word	0
	.text
	.globl	cd
	.p2align	2
	.type	cd,@function
cd:
.Lfunc_begin3:
	.loc	0 60 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp28:
	std %i0, [%fp+-8]
	sethi %hi(.LCPI3_0), %i0
.Ltmp29:
	ldd [%i0+%lo(.LCPI3_0)], %f0
	sethi %hi(.LCPI3_1), %i0
	ldd [%i0+%lo(.LCPI3_1)], %f2
	ldd [%fp+-8], %f4
.Ltmp30:
	.loc	0 62 18 prologue_end
	fmuld %f4, %f0, %f0
.Ltmp31:
	.loc	0 63 18
	fmuld %f4, %f2, %f2
.Ltmp32:
	.loc	0 65 1
	ret
	restore
.Ltmp33:
.Lfunc_end3:
	.size	cd, .Lfunc_end3-cd
	.cfi_endproc

	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2
.LCPI4_0:
	.word	0x40400000
.LCPI4_1:
	.word	0x40c00000
	.text
	.globl	cf
	.p2align	2
	.type	cf,@function
cf:
.Lfunc_begin4:
	.loc	0 68 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	sethi %hi(.LCPI4_0), %i1
	ld [%i1+%lo(.LCPI4_0)], %f0
	sethi %hi(.LCPI4_1), %i1
	ld [%i1+%lo(.LCPI4_1)], %f1
	st %i0, [%fp+-4]
.Ltmp34:
	ld [%fp+-4], %f2
.Ltmp35:
	.loc	0 70 18 prologue_end
	fmuls %f2, %f0, %f0
.Ltmp36:
	.loc	0 71 18
	fmuls %f2, %f1, %f1
.Ltmp37:
	.loc	0 73 1
	ret
	restore
.Ltmp38:
.Lfunc_end4:
	.size	cf, .Lfunc_end4-cf
	.cfi_endproc

	.globl	mkpair
	.p2align	2
	.type	mkpair,@function
mkpair:
.Lfunc_begin5:
	.loc	0 76 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp39:
	st %i0, [%fp+-4]
	ld [%fp+-4], %f0
	ld [%fp+64], %i1
.Ltmp40:
	.loc	0 77 25 prologue_end
	fadds %f0, %f0, %f0
	.loc	0 77 19 is_stmt 0
	st %i0, [%i1]
	.loc	0 77 23
	fstod %f0, %f0
	.loc	0 77 19
	std %f0, [%i1+8]
	.loc	0 78 3 is_stmt 1
	jmp %i7+12
	restore %g0, %i1, %o0
.Ltmp41:
.Lfunc_end5:
	.size	mkpair, .Lfunc_end5-mkpair
	.cfi_endproc

	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI6_0:
	.word	1071644672
	.word	0
	.text
	.globl	half
	.p2align	2
	.type	half,@function
half:
.Lfunc_begin6:
	.loc	0 81 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp42:
	sethi %hi(.LCPI6_0), %i2
	ldd [%i2+%lo(.LCPI6_0)], %f0
.Ltmp43:
	std %i0, [%fp+-8]
	ldd [%fp+-8], %f2
.Ltmp44:
	.loc	0 81 70 prologue_end
	fmuld %f2, %f0, %f0
	.loc	0 81 61 is_stmt 0
	ret
	restore
.Ltmp45:
.Lfunc_end6:
	.size	half, .Lfunc_end6-half
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin7:
	.loc	0 84 0 is_stmt 1
	.cfi_startproc
	save %sp, -160, %sp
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
.Ltmp46:
	.loc	0 85 16 prologue_end
	call scale
	mov	%i0, %o1
.Ltmp47:
	mov	%o0, %i1
	mov	%o1, %o2
	.loc	0 85 3 is_stmt 0
	sethi %hi(.L.str), %i2
	add %i2, %lo(.L.str), %o0
	call hex
	mov	%i1, %o1
.Ltmp48:
	.loc	0 0 3
	mov	1, %o0
	mov	7, %o3
	.loc	0 86 15 is_stmt 1
	mov	%o0, %o1
	call modp
	mov	%i0, %o2
.Ltmp49:
	mov	%o0, %i1
	mov	%o1, %o2
	.loc	0 86 3 is_stmt 0
	sethi %hi(.L.str.1), %i2
	add %i2, %lo(.L.str.1), %o0
	call hex
	mov	%i1, %o1
.Ltmp50:
	.loc	0 0 3
	sethi 1046528, %o0
	.loc	0 87 23 is_stmt 1
	call cd
	mov	%i0, %o1
.Ltmp51:
	.loc	0 34 12
	std %f0, [%fp+-32]
.Ltmp52:
	.loc	0 0 12 is_stmt 0
	add %fp, -32, %i1
	.loc	0 34 12
	or %i1, 4, %i1
.Ltmp53:
	.loc	0 87 23 is_stmt 1
	std %f2, [%fp+-64]
.Ltmp54:
	.loc	0 34 12
	ld [%i1], %o2
	ld [%fp+-32], %o1
.Ltmp55:
	.loc	0 88 3
	sethi %hi(.L.str.2), %i1
	call hex
	add %i1, %lo(.L.str.2), %o0
.Ltmp56:
	.loc	0 34 12
	ldd [%fp+-64], %f0
.Ltmp57:
	std %f0, [%fp+-24]
.Ltmp58:
	.loc	0 0 12 is_stmt 0
	add %fp, -24, %i1
	.loc	0 34 12
	or %i1, 4, %i1
	ld [%i1], %o2
	ld [%fp+-24], %o1
.Ltmp59:
	.loc	0 89 3 is_stmt 1
	sethi %hi(.L.str.3), %i1
	call hex
	add %i1, %lo(.L.str.3), %o0
.Ltmp60:
	.loc	0 90 22
	call cf
	sethi 1032192, %o0
.Ltmp61:
	.loc	0 91 21
	fstod %f0, %f2
.Ltmp62:
	.loc	0 34 12
	std %f2, [%fp+-48]
.Ltmp63:
	.loc	0 0 12 is_stmt 0
	add %fp, -48, %i1
	.loc	0 34 12
	or %i1, 4, %i1
.Ltmp64:
	.loc	0 90 22 is_stmt 1
	st %f1, [%fp+-64]
.Ltmp65:
	.loc	0 34 12
	ld [%i1], %o2
	ld [%fp+-48], %o1
.Ltmp66:
	.loc	0 91 3
	sethi %hi(.L.str.4), %i1
	call hex
	add %i1, %lo(.L.str.4), %o0
.Ltmp67:
	.loc	0 92 21
	ld [%fp+-64], %f0
.Ltmp68:
	fstod %f0, %f0
.Ltmp69:
	.loc	0 34 12
	std %f0, [%fp+-40]
.Ltmp70:
	.loc	0 0 12 is_stmt 0
	add %fp, -40, %i1
	.loc	0 34 12
	or %i1, 4, %i1
	ld [%i1], %o2
	ld [%fp+-40], %o1
.Ltmp71:
	.loc	0 92 3 is_stmt 1
	sethi %hi(.L.str.5), %i1
	call hex
	add %i1, %lo(.L.str.5), %o0
.Ltmp72:
	.loc	0 0 3 is_stmt 0
	add %fp, -16, %i1
	sethi 1050624, %o0
	.loc	0 93 19 is_stmt 1
	call mkpair
	st %i1, [%sp+64]
	unimp 16
.Ltmp73:
	.loc	0 94 24
	ldd [%fp+-8], %i2
.Ltmp74:
	.loc	0 94 3 is_stmt 0
	sethi %hi(.L.str.6), %i1
	add %i1, %lo(.L.str.6), %o0
	mov	%i2, %o1
	call hex
	mov	%i3, %o2
.Ltmp75:
	.loc	0 95 25 is_stmt 1
	sethi %hi(gld), %i1
	.loc	0 95 20 is_stmt 0
	call half
	ldd [%i1+%lo(gld)], %o0
.Ltmp76:
	.loc	0 34 12 is_stmt 1
	std %f0, [%fp+-56]
.Ltmp77:
	.loc	0 0 12 is_stmt 0
	add %fp, -56, %i1
	.loc	0 34 12
	or %i1, 4, %i1
	ld [%i1], %o2
	ld [%fp+-56], %o1
.Ltmp78:
	.loc	0 95 3 is_stmt 1
	sethi %hi(.L.str.7), %i1
	call hex
	add %i1, %lo(.L.str.7), %o0
.Ltmp79:
	.loc	0 96 20
	sethi %hi(arr), %i1
	add %i1, %lo(arr), %i1
	ldd [%i1+8], %i2
.Ltmp80:
	.loc	0 96 3 is_stmt 0
	sethi %hi(.L.str.8), %i1
	add %i1, %lo(.L.str.8), %o0
	mov	%i2, %o1
	call hex
	mov	%i3, %o2
.Ltmp81:
	.loc	0 97 3 is_stmt 1
	sethi %hi(.L.str.9), %i1
	add %i1, %lo(.L.str.9), %o0
	mov	8, %o2
	call hex
	mov	%i0, %o1
.Ltmp82:
	.loc	0 98 3
	ret
	restore
.Ltmp83:
.Lfunc_end7:
	.size	main, .Lfunc_end7-main
	.cfi_endproc

	.p2align	2
	.type	hex,@function
hex:
.Lfunc_begin8:
	.loc	0 19 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp84:
	.loc	0 20 10 prologue_end
	ldub [%i0], %i3
	.loc	0 20 3 is_stmt 0
	cmp %i3, 0
	be	.LBB8_3
	nop
.Ltmp85:
	add %i0, 1, %i0
.Ltmp86:
.LBB8_2:
	.loc	0 21 13 is_stmt 1
	sll %i3, 24, %i3
	.loc	0 21 5 is_stmt 0
	call putchar
	sra %i3, 24, %o0
.Ltmp87:
	.loc	0 20 10 is_stmt 1
	ldub [%i0], %i3
	.loc	0 20 3 is_stmt 0
	cmp %i3, 0
	bne	.LBB8_2
	add %i0, 1, %i0
.Ltmp88:
.LBB8_3:
	.loc	0 22 3 is_stmt 1
	call putchar
	mov	61, %o0
.Ltmp89:
	.loc	0 24 35
	srl %i1, 28, %i3
	.loc	0 24 13 is_stmt 0
	sethi %hi(.L.str.10), %i0
.Ltmp90:
	add %i0, %lo(.L.str.10), %i0
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp91:
	.loc	0 24 35
	srl %i1, 24, %i3
	.loc	0 24 13
	and %i3, 15, %i3
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp92:
	.loc	0 24 35
	srl %i1, 20, %i3
	.loc	0 24 13
	and %i3, 15, %i3
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp93:
	.loc	0 24 35
	srl %i1, 16, %i3
	.loc	0 24 13
	and %i3, 15, %i3
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp94:
	.loc	0 24 35
	srl %i1, 12, %i3
	.loc	0 24 13
	and %i3, 15, %i3
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp95:
	.loc	0 24 35
	srl %i1, 8, %i3
	.loc	0 24 13
	and %i3, 15, %i3
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp96:
	.loc	0 24 35
	srl %i1, 4, %i3
	.loc	0 24 13
	and %i3, 15, %i3
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp97:
	.loc	0 24 13
	and %i1, 15, %i1
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp98:
	.loc	0 24 13
	srl %i2, 28, %i1
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp99:
	.loc	0 24 13
	srl %i2, 24, %i1
	and %i1, 15, %i1
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp100:
	.loc	0 24 13
	srl %i2, 20, %i1
	and %i1, 15, %i1
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp101:
	.loc	0 24 13
	srl %i2, 16, %i1
	and %i1, 15, %i1
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp102:
	.loc	0 24 13
	srl %i2, 12, %i1
	and %i1, 15, %i1
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp103:
	.loc	0 24 13
	srl %i2, 8, %i1
	and %i1, 15, %i1
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp104:
	.loc	0 24 13
	srl %i2, 4, %i1
	and %i1, 15, %i1
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp105:
	.loc	0 24 13
	and %i2, 15, %i1
	.loc	0 24 5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp106:
	.loc	0 25 3 is_stmt 1
	call putchar
	mov	10, %o0
.Ltmp107:
	.loc	0 26 1
	ret
	restore
.Ltmp108:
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

	.section	.debug_loclists
	.word	.Ldebug_list_header_end0-.Ldebug_list_header_start0
.Ldebug_list_header_start0:
	.half	5
	.byte	4
	.byte	0
	.word	23
.Lloclists_table_base0:
	.word	.Ldebug_loc0-.Lloclists_table_base0
	.word	.Ldebug_loc1-.Lloclists_table_base0
	.word	.Ldebug_loc2-.Lloclists_table_base0
	.word	.Ldebug_loc3-.Lloclists_table_base0
	.word	.Ldebug_loc4-.Lloclists_table_base0
	.word	.Ldebug_loc5-.Lloclists_table_base0
	.word	.Ldebug_loc6-.Lloclists_table_base0
	.word	.Ldebug_loc7-.Lloclists_table_base0
	.word	.Ldebug_loc8-.Lloclists_table_base0
	.word	.Ldebug_loc9-.Lloclists_table_base0
	.word	.Ldebug_loc10-.Lloclists_table_base0
	.word	.Ldebug_loc11-.Lloclists_table_base0
	.word	.Ldebug_loc12-.Lloclists_table_base0
	.word	.Ldebug_loc13-.Lloclists_table_base0
	.word	.Ldebug_loc14-.Lloclists_table_base0
	.word	.Ldebug_loc15-.Lloclists_table_base0
	.word	.Ldebug_loc16-.Lloclists_table_base0
	.word	.Ldebug_loc17-.Lloclists_table_base0
	.word	.Ldebug_loc18-.Lloclists_table_base0
	.word	.Ldebug_loc19-.Lloclists_table_base0
	.word	.Ldebug_loc20-.Lloclists_table_base0
	.word	.Ldebug_loc21-.Lloclists_table_base0
	.word	.Ldebug_loc22-.Lloclists_table_base0
.Ldebug_loc0:
	.byte	4
	.uleb128 .Ltmp0-.Lfunc_begin0
	.uleb128 .Ltmp1-.Lfunc_begin0
	.byte	3
	.byte	105
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp1-.Lfunc_begin0
	.uleb128 .Lfunc_end0-.Lfunc_begin0
	.byte	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc1:
	.byte	4
	.uleb128 .Lfunc_begin1-.Lfunc_begin0
	.uleb128 .Ltmp4-.Lfunc_begin0
	.byte	6
	.byte	107
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp4-.Lfunc_begin0
	.uleb128 .Ltmp5-.Lfunc_begin0
	.byte	3
	.byte	107
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc2:
	.byte	4
	.uleb128 .Ltmp6-.Lfunc_begin0
	.uleb128 .Ltmp10-.Lfunc_begin0
	.byte	6
	.byte	109
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp10-.Lfunc_begin0
	.uleb128 .Ltmp11-.Lfunc_begin0
	.byte	3
	.byte	109
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc3:
	.byte	4
	.uleb128 .Ltmp6-.Lfunc_begin0
	.uleb128 .Ltmp8-.Lfunc_begin0
	.byte	3
	.byte	105
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp8-.Lfunc_begin0
	.uleb128 .Ltmp14-.Lfunc_begin0
	.byte	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp14-.Lfunc_begin0
	.uleb128 .Ltmp16-.Lfunc_begin0
	.byte	3
	.byte	105
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc4:
	.byte	4
	.uleb128 .Ltmp7-.Lfunc_begin0
	.uleb128 .Ltmp8-.Lfunc_begin0
	.byte	5
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp8-.Lfunc_begin0
	.uleb128 .Ltmp15-.Lfunc_begin0
	.byte	6
	.byte	107
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp15-.Lfunc_begin0
	.uleb128 .Lfunc_end1-.Lfunc_begin0
	.byte	3
	.byte	107
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc5:
	.byte	4
	.uleb128 .Ltmp10-.Lfunc_begin0
	.uleb128 .Ltmp11-.Lfunc_begin0
	.byte	3
	.byte	108
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp11-.Lfunc_begin0
	.uleb128 .Lfunc_end1-.Lfunc_begin0
	.byte	6
	.byte	108
	.byte	147
	.byte	4
	.byte	109
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc6:
	.byte	4
	.uleb128 .Lfunc_begin2-.Lfunc_begin0
	.uleb128 .Ltmp19-.Lfunc_begin0
	.byte	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp19-.Lfunc_begin0
	.uleb128 .Ltmp20-.Lfunc_begin0
	.byte	3
	.byte	105
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp20-.Lfunc_begin0
	.uleb128 .Ltmp21-.Lfunc_begin0
	.byte	5
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp21-.Lfunc_begin0
	.uleb128 .Ltmp26-.Lfunc_begin0
	.byte	6
	.byte	108
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp26-.Lfunc_begin0
	.uleb128 .Lfunc_end2-.Lfunc_begin0
	.byte	3
	.byte	108
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc7:
	.byte	4
	.uleb128 .Ltmp20-.Lfunc_begin0
	.uleb128 .Ltmp23-.Lfunc_begin0
	.byte	6
	.byte	107
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp23-.Lfunc_begin0
	.uleb128 .Ltmp24-.Lfunc_begin0
	.byte	5
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp24-.Lfunc_begin0
	.uleb128 .Lfunc_end2-.Lfunc_begin0
	.byte	6
	.byte	106
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc8:
	.byte	4
	.uleb128 .Ltmp28-.Lfunc_begin0
	.uleb128 .Ltmp29-.Lfunc_begin0
	.byte	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp29-.Lfunc_begin0
	.uleb128 .Lfunc_end3-.Lfunc_begin0
	.byte	3
	.byte	105
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc9:
	.byte	4
	.uleb128 .Ltmp31-.Lfunc_begin0
	.uleb128 .Ltmp32-.Lfunc_begin0
	.byte	4
	.byte	144
	.byte	72
	.byte	147
	.byte	8
	.byte	4
	.uleb128 .Ltmp32-.Lfunc_begin0
	.uleb128 .Lfunc_end3-.Lfunc_begin0
	.byte	8
	.byte	144
	.byte	72
	.byte	147
	.byte	8
	.byte	144
	.byte	73
	.byte	147
	.byte	8
	.byte	0
.Ldebug_loc10:
	.byte	4
	.uleb128 .Lfunc_begin4-.Lfunc_begin0
	.uleb128 .Ltmp34-.Lfunc_begin0
	.byte	1
	.byte	104
	.byte	4
	.uleb128 .Ltmp34-.Lfunc_begin0
	.uleb128 .Lfunc_end4-.Lfunc_begin0
	.byte	2
	.byte	142
	.byte	124
	.byte	0
.Ldebug_loc11:
	.byte	4
	.uleb128 .Ltmp36-.Lfunc_begin0
	.uleb128 .Ltmp37-.Lfunc_begin0
	.byte	4
	.byte	144
	.byte	32
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp37-.Lfunc_begin0
	.uleb128 .Lfunc_end4-.Lfunc_begin0
	.byte	8
	.byte	144
	.byte	32
	.byte	147
	.byte	4
	.byte	144
	.byte	33
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc12:
	.byte	4
	.uleb128 .Ltmp42-.Lfunc_begin0
	.uleb128 .Ltmp43-.Lfunc_begin0
	.byte	3
	.byte	105
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp43-.Lfunc_begin0
	.uleb128 .Lfunc_end6-.Lfunc_begin0
	.byte	6
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc13:
	.byte	4
	.uleb128 .Ltmp51-.Lfunc_begin0
	.uleb128 .Ltmp52-.Lfunc_begin0
	.byte	2
	.byte	144
	.byte	72
	.byte	4
	.uleb128 .Ltmp52-.Lfunc_begin0
	.uleb128 .Lfunc_end7-.Lfunc_begin0
	.byte	2
	.byte	142
	.byte	96
	.byte	0
.Ldebug_loc14:
	.byte	4
	.uleb128 .Ltmp51-.Lfunc_begin0
	.uleb128 .Ltmp54-.Lfunc_begin0
	.byte	4
	.byte	144
	.byte	72
	.byte	147
	.byte	8
	.byte	4
	.uleb128 .Ltmp54-.Lfunc_begin0
	.uleb128 .Ltmp56-.Lfunc_begin0
	.byte	8
	.byte	144
	.byte	72
	.byte	147
	.byte	8
	.byte	142
	.byte	64
	.byte	147
	.byte	8
	.byte	4
	.uleb128 .Ltmp56-.Lfunc_begin0
	.uleb128 .Ltmp57-.Lfunc_begin0
	.byte	6
	.byte	147
	.byte	8
	.byte	142
	.byte	64
	.byte	147
	.byte	8
	.byte	4
	.uleb128 .Ltmp57-.Lfunc_begin0
	.uleb128 .Ltmp60-.Lfunc_begin0
	.byte	6
	.byte	147
	.byte	8
	.byte	144
	.byte	72
	.byte	147
	.byte	8
	.byte	0
.Ldebug_loc15:
	.byte	4
	.uleb128 .Ltmp57-.Lfunc_begin0
	.uleb128 .Ltmp58-.Lfunc_begin0
	.byte	2
	.byte	144
	.byte	72
	.byte	4
	.uleb128 .Ltmp58-.Lfunc_begin0
	.uleb128 .Lfunc_end7-.Lfunc_begin0
	.byte	2
	.byte	142
	.byte	104
	.byte	0
.Ldebug_loc16:
	.byte	4
	.uleb128 .Ltmp57-.Lfunc_begin0
	.uleb128 .Ltmp60-.Lfunc_begin0
	.byte	2
	.byte	144
	.byte	72
	.byte	0
.Ldebug_loc17:
	.byte	4
	.uleb128 .Ltmp61-.Lfunc_begin0
	.uleb128 .Ltmp65-.Lfunc_begin0
	.byte	4
	.byte	144
	.byte	32
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp65-.Lfunc_begin0
	.uleb128 .Ltmp67-.Lfunc_begin0
	.byte	8
	.byte	144
	.byte	32
	.byte	147
	.byte	4
	.byte	142
	.byte	64
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp67-.Lfunc_begin0
	.uleb128 .Ltmp68-.Lfunc_begin0
	.byte	6
	.byte	147
	.byte	4
	.byte	142
	.byte	64
	.byte	147
	.byte	4
	.byte	4
	.uleb128 .Ltmp68-.Lfunc_begin0
	.uleb128 .Ltmp69-.Lfunc_begin0
	.byte	6
	.byte	147
	.byte	4
	.byte	144
	.byte	32
	.byte	147
	.byte	4
	.byte	0
.Ldebug_loc18:
	.byte	4
	.uleb128 .Ltmp62-.Lfunc_begin0
	.uleb128 .Ltmp63-.Lfunc_begin0
	.byte	2
	.byte	144
	.byte	73
	.byte	4
	.uleb128 .Ltmp63-.Lfunc_begin0
	.uleb128 .Lfunc_end7-.Lfunc_begin0
	.byte	2
	.byte	142
	.byte	80
	.byte	0
.Ldebug_loc19:
	.byte	4
	.uleb128 .Ltmp69-.Lfunc_begin0
	.uleb128 .Ltmp70-.Lfunc_begin0
	.byte	2
	.byte	144
	.byte	72
	.byte	4
	.uleb128 .Ltmp70-.Lfunc_begin0
	.uleb128 .Lfunc_end7-.Lfunc_begin0
	.byte	2
	.byte	142
	.byte	88
	.byte	0
.Ldebug_loc20:
	.byte	4
	.uleb128 .Ltmp76-.Lfunc_begin0
	.uleb128 .Ltmp77-.Lfunc_begin0
	.byte	2
	.byte	144
	.byte	72
	.byte	4
	.uleb128 .Ltmp77-.Lfunc_begin0
	.uleb128 .Lfunc_end7-.Lfunc_begin0
	.byte	2
	.byte	142
	.byte	72
	.byte	0
.Ldebug_loc21:
	.byte	4
	.uleb128 .Lfunc_begin8-.Lfunc_begin0
	.uleb128 .Ltmp90-.Lfunc_begin0
	.byte	1
	.byte	104
	.byte	0
.Ldebug_loc22:
	.byte	4
	.uleb128 .Ltmp89-.Lfunc_begin0
	.uleb128 .Ltmp91-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	60
	.byte	159
	.byte	4
	.uleb128 .Ltmp91-.Lfunc_begin0
	.uleb128 .Ltmp92-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	56
	.byte	159
	.byte	4
	.uleb128 .Ltmp92-.Lfunc_begin0
	.uleb128 .Ltmp93-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	52
	.byte	159
	.byte	4
	.uleb128 .Ltmp93-.Lfunc_begin0
	.uleb128 .Ltmp94-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	48
	.byte	159
	.byte	4
	.uleb128 .Ltmp94-.Lfunc_begin0
	.uleb128 .Ltmp95-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	44
	.byte	159
	.byte	4
	.uleb128 .Ltmp95-.Lfunc_begin0
	.uleb128 .Ltmp96-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	40
	.byte	159
	.byte	4
	.uleb128 .Ltmp96-.Lfunc_begin0
	.uleb128 .Ltmp97-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	36
	.byte	159
	.byte	4
	.uleb128 .Ltmp97-.Lfunc_begin0
	.uleb128 .Ltmp98-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	32
	.byte	159
	.byte	4
	.uleb128 .Ltmp98-.Lfunc_begin0
	.uleb128 .Ltmp99-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	28
	.byte	159
	.byte	4
	.uleb128 .Ltmp99-.Lfunc_begin0
	.uleb128 .Ltmp100-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	24
	.byte	159
	.byte	4
	.uleb128 .Ltmp100-.Lfunc_begin0
	.uleb128 .Ltmp101-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	20
	.byte	159
	.byte	4
	.uleb128 .Ltmp101-.Lfunc_begin0
	.uleb128 .Ltmp102-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	16
	.byte	159
	.byte	4
	.uleb128 .Ltmp102-.Lfunc_begin0
	.uleb128 .Ltmp103-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	12
	.byte	159
	.byte	4
	.uleb128 .Ltmp103-.Lfunc_begin0
	.uleb128 .Ltmp104-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	8
	.byte	159
	.byte	4
	.uleb128 .Ltmp104-.Lfunc_begin0
	.uleb128 .Ltmp105-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	4
	.byte	159
	.byte	4
	.uleb128 .Ltmp105-.Lfunc_begin0
	.uleb128 .Ltmp106-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	0
	.byte	159
	.byte	4
	.uleb128 .Ltmp106-.Lfunc_begin0
	.uleb128 .Lfunc_end8-.Lfunc_begin0
	.byte	3
	.byte	17
	.byte	124
	.byte	159
	.byte	0
.Ldebug_list_header_end0:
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
	.byte	27
	.byte	18
	.byte	6
	.byte	115
	.byte	23
	.byte	116
	.byte	23
	.ascii	"\214\001"
	.byte	23
	.byte	0
	.byte	0
	.byte	2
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
	.byte	3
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
	.byte	37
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
	.byte	27
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	122
	.byte	25
	.byte	3
	.byte	37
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
	.byte	34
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
	.byte	10
	.byte	46
	.byte	1
	.byte	17
	.byte	27
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	122
	.byte	25
	.byte	3
	.byte	37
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
	.byte	34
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
	.byte	12
	.byte	72
	.byte	0
	.byte	127
	.byte	19
	.byte	125
	.byte	27
	.byte	0
	.byte	0
	.byte	13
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
	.byte	14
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
	.byte	15
	.byte	46
	.byte	1
	.byte	3
	.byte	37
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	39
	.byte	25
	.byte	73
	.byte	19
	.byte	32
	.byte	33
	.byte	1
	.byte	0
	.byte	0
	.byte	16
	.byte	5
	.byte	0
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
	.byte	17
	.byte	52
	.byte	0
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
	.byte	18
	.byte	46
	.byte	1
	.byte	0
	.byte	0
	.byte	19
	.byte	23
	.byte	1
	.byte	11
	.byte	11
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	20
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
	.byte	21
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	85
	.byte	35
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
	.byte	52
	.byte	0
	.byte	2
	.byte	34
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	24
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	17
	.byte	27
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
	.byte	25
	.byte	5
	.byte	0
	.byte	2
	.byte	34
	.byte	49
	.byte	19
	.byte	0
	.byte	0
	.byte	26
	.byte	46
	.byte	1
	.byte	17
	.byte	27
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	122
	.byte	25
	.byte	3
	.byte	37
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	39
	.byte	25
	.byte	0
	.byte	0
	.byte	27
	.byte	11
	.byte	1
	.byte	17
	.byte	27
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	28
	.byte	46
	.byte	1
	.byte	3
	.byte	37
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
	.byte	29
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	30
	.byte	19
	.byte	1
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
	.byte	31
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	32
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
	.half	5
	.byte	1
	.byte	4
	.word	.debug_abbrev
	.byte	1
	.byte	0
	.half	12
	.byte	1
	.word	.Lstr_offsets_base0
	.word	.Lline_table_start0
	.byte	2
	.byte	3
	.word	.Lfunc_end8-.Lfunc_begin0
	.word	.Laddr_table_base0
	.word	.Lrnglists_table_base0
	.word	.Lloclists_table_base0
	.byte	2
	.byte	3
	.word	54

	.byte	0
	.byte	10
	.byte	2
	.byte	161
	.byte	0
	.byte	3
	.byte	4
	.byte	4
	.byte	8
	.byte	2
	.byte	5
	.word	69

	.byte	0
	.byte	11
	.byte	2
	.byte	161
	.byte	1
	.byte	4
	.word	54
	.byte	5
	.word	81
	.byte	3
	.byte	0
	.byte	6
	.byte	6
	.byte	8
	.byte	7
	.byte	2
	.byte	7
	.word	96

	.byte	0
	.byte	9
	.byte	2
	.byte	161
	.byte	2
	.byte	7
	.word	101
	.byte	3
	.byte	8
	.byte	5
	.byte	8
	.byte	8
	.byte	3
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.byte	17
	.byte	0
	.byte	37


	.byte	9
	.byte	0
	.byte	30
	.byte	0
	.byte	37
	.word	101
	.byte	0
	.byte	10
	.byte	4
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.byte	18
	.byte	0
	.byte	40

	.word	101

	.byte	9
	.byte	3
	.byte	11
	.byte	0
	.byte	40
	.word	405
	.byte	9
	.byte	1
	.byte	30
	.byte	0
	.byte	40
	.word	101
	.byte	9
	.byte	2
	.byte	14
	.byte	0
	.byte	40
	.word	401
	.byte	11
	.byte	4
	.byte	31
	.byte	0
	.byte	42
	.word	101
	.byte	11
	.byte	5
	.byte	32
	.byte	0
	.byte	44
	.word	101
	.byte	12
	.word	105
	.byte	5
	.byte	12
	.word	105
	.byte	6
	.byte	0
	.byte	10
	.byte	7
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.byte	19
	.byte	0
	.byte	50

	.word	101

	.byte	9
	.byte	6
	.byte	33
	.byte	0
	.byte	50
	.word	101
	.byte	9
	.byte	7
	.byte	13
	.byte	0
	.byte	50
	.word	101
	.byte	12
	.word	105
	.byte	8
	.byte	12
	.word	105
	.byte	9
	.byte	0
	.byte	10
	.byte	10
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.byte	20
	.byte	0
	.byte	59

	.word	882

	.byte	9
	.byte	8
	.byte	32
	.byte	0
	.byte	59
	.word	405
	.byte	11
	.byte	9
	.byte	34
	.byte	0
	.byte	61
	.word	882
	.byte	0
	.byte	10
	.byte	11
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110

	.byte	22
	.byte	0
	.byte	67

	.word	886

	.byte	9
	.byte	10
	.byte	32
	.byte	0
	.byte	67
	.word	914
	.byte	11
	.byte	11
	.byte	34
	.byte	0
	.byte	69
	.word	886
	.byte	0
	.byte	10
	.byte	12
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110

	.byte	23
	.byte	0
	.byte	75

	.word	890

	.byte	13
	.byte	1
	.byte	104
	.byte	24
	.byte	0
	.byte	75
	.word	914
	.byte	14
	.byte	3
	.byte	145
	.asciz	"\300"
	.byte	35
	.byte	0
	.byte	77
	.word	890
	.byte	0
	.byte	10
	.byte	13
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110

	.byte	27
	.byte	0
	.byte	81

	.word	54

	.byte	9
	.byte	12
	.byte	32
	.byte	0
	.byte	81
	.word	54
	.byte	0
	.byte	15
	.byte	9
	.byte	0
	.byte	28

	.word	401

	.byte	16
	.byte	11
	.byte	0
	.byte	28
	.word	405
	.byte	17
	.byte	13
	.byte	0
	.byte	33
	.word	410
	.byte	0
	.byte	3
	.byte	10
	.byte	7
	.byte	8
	.byte	3
	.byte	12
	.byte	4
	.byte	8
	.byte	18
	.byte	19
	.byte	8
	.byte	0
	.byte	30
	.byte	20
	.byte	11
	.word	405
	.byte	0
	.byte	31
	.byte	0
	.byte	20
	.byte	14
	.word	401
	.byte	0
	.byte	32
	.byte	0
	.byte	0
	.byte	0
	.byte	10
	.byte	14
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110

	.byte	28
	.byte	0
	.byte	83

	.word	878

	.byte	14
	.byte	2
	.byte	145
	.byte	112
	.byte	35
	.byte	0
	.byte	93
	.word	890
	.byte	11
	.byte	14
	.byte	36
	.byte	0
	.byte	87
	.word	882
	.byte	11
	.byte	17
	.byte	37
	.byte	0
	.byte	90
	.word	886
	.byte	21
	.word	376
	.byte	0
	.byte	0
	.byte	88
	.byte	16
	.byte	22
	.byte	2
	.byte	144
	.byte	72
	.word	384
	.byte	23
	.byte	13
	.word	392
	.byte	0
	.byte	24
	.word	376
	.byte	15
	.word	.Ltmp59-.Ltmp56
	.byte	0
	.byte	89
	.byte	16
	.byte	25
	.byte	16
	.word	384
	.byte	23
	.byte	15
	.word	392
	.byte	0
	.byte	21
	.word	376
	.byte	1
	.byte	0
	.byte	91
	.byte	16
	.byte	22
	.byte	2
	.byte	144
	.byte	73
	.word	384
	.byte	23
	.byte	18
	.word	392
	.byte	0
	.byte	24
	.word	376
	.byte	16
	.word	.Ltmp71-.Ltmp69
	.byte	0
	.byte	92
	.byte	16
	.byte	22
	.byte	2
	.byte	144
	.byte	72
	.word	384
	.byte	23
	.byte	19
	.word	392
	.byte	0
	.byte	24
	.word	376
	.byte	17
	.word	.Ltmp78-.Ltmp76
	.byte	0
	.byte	95
	.byte	15
	.byte	22
	.byte	2
	.byte	144
	.byte	72
	.word	384
	.byte	23
	.byte	20
	.word	392
	.byte	0
	.byte	12
	.word	126
	.byte	18
	.byte	12
	.word	705
	.byte	19
	.byte	12
	.word	199
	.byte	20
	.byte	12
	.word	705
	.byte	21
	.byte	12
	.word	245
	.byte	22
	.byte	12
	.word	705
	.byte	15
	.byte	12
	.word	705
	.byte	23
	.byte	12
	.word	279
	.byte	24
	.byte	12
	.word	705
	.byte	25
	.byte	12
	.word	705
	.byte	26
	.byte	12
	.word	313
	.byte	27
	.byte	12
	.word	705
	.byte	28
	.byte	12
	.word	351
	.byte	17
	.byte	12
	.word	705
	.byte	29
	.byte	12
	.word	705
	.byte	30
	.byte	12
	.word	705
	.byte	31
	.byte	0
	.byte	26
	.byte	32
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110

	.byte	29
	.byte	0
	.byte	18

	.byte	9
	.byte	21
	.byte	38
	.byte	0
	.byte	18
	.word	918
	.byte	16
	.byte	30
	.byte	0
	.byte	18
	.word	401
	.byte	27
	.byte	33
	.word	.Ltmp106-.Ltmp89
	.byte	11
	.byte	22
	.byte	40
	.byte	0
	.byte	23
	.word	878
	.byte	0
	.byte	12
	.word	864
	.byte	34
	.byte	12
	.word	864
	.byte	33
	.byte	12
	.word	864
	.byte	35
	.byte	12
	.word	864
	.byte	36
	.byte	12
	.word	864
	.byte	37
	.byte	12
	.word	864
	.byte	38
	.byte	12
	.word	864
	.byte	39
	.byte	12
	.word	864
	.byte	40
	.byte	12
	.word	864
	.byte	41
	.byte	12
	.word	864
	.byte	42
	.byte	12
	.word	864
	.byte	43
	.byte	12
	.word	864
	.byte	44
	.byte	12
	.word	864
	.byte	45
	.byte	12
	.word	864
	.byte	46
	.byte	12
	.word	864
	.byte	47
	.byte	12
	.word	864
	.byte	48
	.byte	12
	.word	864
	.byte	49
	.byte	12
	.word	864
	.byte	50
	.byte	12
	.word	864
	.byte	51
	.byte	0
	.byte	28
	.byte	15
	.byte	0
	.byte	7

	.word	878


	.byte	29
	.word	878
	.byte	0
	.byte	3
	.byte	16
	.byte	5
	.byte	4
	.byte	3
	.byte	21
	.byte	3
	.byte	16
	.byte	3
	.byte	21
	.byte	3
	.byte	8
	.byte	30
	.byte	26
	.byte	16
	.byte	0
	.byte	13
	.byte	20
	.byte	24
	.word	914
	.byte	0
	.byte	14
	.byte	0
	.byte	20
	.byte	11
	.word	405
	.byte	0
	.byte	15
	.byte	8
	.byte	0
	.byte	3
	.byte	25
	.byte	4
	.byte	4
	.byte	31
	.word	923
	.byte	32
	.word	928
	.byte	3
	.byte	39
	.byte	6
	.byte	1
	.byte	0
.Ldebug_info_end0:
	.section	.debug_rnglists
	.word	.Ldebug_list_header_end1-.Ldebug_list_header_start1
.Ldebug_list_header_start1:
	.half	5
	.byte	4
	.byte	0
	.word	2
.Lrnglists_table_base0:
	.word	.Ldebug_ranges0-.Lrnglists_table_base0
	.word	.Ldebug_ranges1-.Lrnglists_table_base0
.Ldebug_ranges0:
	.byte	4
	.uleb128 .Ltmp51-.Lfunc_begin0
	.uleb128 .Ltmp53-.Lfunc_begin0
	.byte	4
	.uleb128 .Ltmp54-.Lfunc_begin0
	.uleb128 .Ltmp55-.Lfunc_begin0
	.byte	0
.Ldebug_ranges1:
	.byte	4
	.uleb128 .Ltmp62-.Lfunc_begin0
	.uleb128 .Ltmp64-.Lfunc_begin0
	.byte	4
	.uleb128 .Ltmp65-.Lfunc_begin0
	.uleb128 .Ltmp66-.Lfunc_begin0
	.byte	0
.Ldebug_list_header_end1:
	.section	.debug_str_offsets
	.word	168
	.half	5
	.half	0
.Lstr_offsets_base0:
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
	.asciz	"bits"
.Linfo_string10:
	.asciz	"unsigned long long"
.Linfo_string11:
	.asciz	"d"
.Linfo_string12:
	.asciz	"double"
.Linfo_string13:
	.asciz	"b"
.Linfo_string14:
	.asciz	"u"
.Linfo_string15:
	.asciz	"putchar"
.Linfo_string16:
	.asciz	"int"
.Linfo_string17:
	.asciz	"keep"
.Linfo_string18:
	.asciz	"scale"
.Linfo_string19:
	.asciz	"modp"
.Linfo_string20:
	.asciz	"cd"
.Linfo_string21:
	.asciz	"complex"
.Linfo_string22:
	.asciz	"cf"
.Linfo_string23:
	.asciz	"mkpair"
.Linfo_string24:
	.asciz	"f"
.Linfo_string25:
	.asciz	"float"
.Linfo_string26:
	.asciz	"pair"
.Linfo_string27:
	.asciz	"half"
.Linfo_string28:
	.asciz	"main"
.Linfo_string29:
	.asciz	"hex"
.Linfo_string30:
	.asciz	"v"
.Linfo_string31:
	.asciz	"w"
.Linfo_string32:
	.asciz	"x"
.Linfo_string33:
	.asciz	"a"
.Linfo_string34:
	.asciz	"r"
.Linfo_string35:
	.asciz	"p"
.Linfo_string36:
	.asciz	"c"
.Linfo_string37:
	.asciz	"g"
.Linfo_string38:
	.asciz	"label"
.Linfo_string39:
	.asciz	"char"
.Linfo_string40:
	.asciz	"i"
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
	.section	.debug_addr
	.word	.Ldebug_addr_end0-.Ldebug_addr_start0
.Ldebug_addr_start0:
	.half	5
	.byte	4
	.byte	0
.Laddr_table_base0:
	.word	gld
	.word	arr
	.word	lsink
	.word	.Lfunc_begin0
	.word	.Lfunc_begin1
	.word	.Ltmp9
	.word	.Ltmp12
	.word	.Lfunc_begin2
	.word	.Ltmp22
	.word	.Ltmp25
	.word	.Lfunc_begin3
	.word	.Lfunc_begin4
	.word	.Lfunc_begin5
	.word	.Lfunc_begin6
	.word	.Lfunc_begin7
	.word	.Ltmp56
	.word	.Ltmp69
	.word	.Ltmp76
	.word	.Ltmp47
	.word	.Ltmp48
	.word	.Ltmp49
	.word	.Ltmp50
	.word	.Ltmp51
	.word	.Ltmp60
	.word	.Ltmp61
	.word	.Ltmp67
	.word	.Ltmp72
	.word	.Ltmp73
	.word	.Ltmp75
	.word	.Ltmp79
	.word	.Ltmp81
	.word	.Ltmp82
	.word	.Lfunc_begin8
	.word	.Ltmp89
	.word	.Ltmp87
	.word	.Ltmp91
	.word	.Ltmp92
	.word	.Ltmp93
	.word	.Ltmp94
	.word	.Ltmp95
	.word	.Ltmp96
	.word	.Ltmp97
	.word	.Ltmp98
	.word	.Ltmp99
	.word	.Ltmp100
	.word	.Ltmp101
	.word	.Ltmp102
	.word	.Ltmp103
	.word	.Ltmp104
	.word	.Ltmp105
	.word	.Ltmp106
	.word	.Ltmp107
.Ldebug_addr_end0:
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
