	.text
	.file	"int64_edges.c"
	.file	1 "int64_edges.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 71 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -168, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
	mov	9, %i0
.Ltmp0:
	.loc	1 72 7 prologue_end
	st %i0, [%fp+-8]
	.loc	1 72 53 is_stmt 0
	st %g0, [%fp+-12]
.Ltmp1:
	.loc	1 73 8 is_stmt 1
	ba .LBB0_1
	st %g0, [%fp+-16]
.LBB0_1:
.Ltmp2:
	.loc	1 73 19 is_stmt 0
	ld [%fp+-16], %i0
	.loc	1 73 23
	ld [%fp+-8], %i1
.Ltmp3:
	.loc	1 73 3
	cmp %i0, %i1
	bge	.LBB0_7
	nop
	ba .LBB0_2
	nop
.LBB0_2:
.Ltmp4:
	.loc	1 74 39 is_stmt 1
	ld [%fp+-16], %i0
	.loc	1 74 28 is_stmt 0
	sll %i0, 5, %i1
	sethi %hi(udiv_cases), %i0
	add %i0, %lo(udiv_cases), %i0
	.loc	1 74 42
	ldd [%i0+%i1], %i2
	.loc	1 74 24
	std %i2, [%fp+-24]
	.loc	1 74 60
	ld [%fp+-16], %i1
	.loc	1 74 49
	sll %i1, 5, %i1
	add %i0, %i1, %i1
	.loc	1 74 63
	ldd [%i1+8], %i2
	.loc	1 74 45
	std %i2, [%fp+-32]
.Ltmp5:
	.loc	1 75 9 is_stmt 1
	ldd [%fp+-24], %i2
	mov	%i2, %o0
	mov	%i3, %o1
	.loc	1 75 13 is_stmt 0
	ldd [%fp+-32], %i2
	mov	%i2, %o2
	.loc	1 75 11
	call __udivdi3
	mov	%i3, %o3
	.loc	1 75 29
	ld [%fp+-16], %i1
	.loc	1 75 18
	sll %i1, 5, %i1
	add %i0, %i1, %i0
	.loc	1 75 32
	ldd [%i0+16], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 75 15
	xor %o0, %i1, %i1
	xor %o1, %i0, %i0
	or %i0, %i1, %i0
	.loc	1 75 34
	cmp %i0, 0
	bne	.LBB0_4
	nop
	ba .LBB0_3
	nop
.LBB0_3:
	.loc	1 75 37
	ldd [%fp+-24], %i0
	mov	%i0, %o0
	mov	%i1, %o1
	.loc	1 75 41
	ldd [%fp+-32], %i0
	mov	%i0, %o2
	.loc	1 75 39
	call __umoddi3
	mov	%i1, %o3
	.loc	1 75 57
	ld [%fp+-16], %i0
	.loc	1 75 46
	sll %i0, 5, %i1
	sethi %hi(udiv_cases), %i0
	add %i0, %lo(udiv_cases), %i0
	add %i0, %i1, %i0
	.loc	1 75 60
	ldd [%i0+24], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 75 43
	xor %o0, %i1, %i1
	xor %o1, %i0, %i0
	or %i0, %i1, %i0
.Ltmp6:
	.loc	1 75 9
	cmp %i0, 0
	be	.LBB0_5
	nop
	ba .LBB0_4
	nop
.LBB0_4:
.Ltmp7:
	.loc	1 76 24 is_stmt 1
	ld [%fp+-16], %o1
	.loc	1 76 7 is_stmt 0
	sethi %hi(.L.str), %i0
	call fail
	add %i0, %lo(.L.str), %o0
	mov	1, %i0
	.loc	1 78 5 is_stmt 1
	ba .LBB0_5
	st %i0, [%fp+-12]
.Ltmp8:
.LBB0_5:
	.loc	1 79 3
	ba .LBB0_6
	nop
.Ltmp9:
.LBB0_6:
	.loc	1 73 27
	ld [%fp+-16], %i0
	add %i0, 1, %i0
	.loc	1 73 3 is_stmt 0
	ba .LBB0_1
	st %i0, [%fp+-16]
.Ltmp10:
.LBB0_7:
	.loc	1 80 22 is_stmt 1
	ld [%fp+-8], %o1
	.loc	1 80 25 is_stmt 0
	ld [%fp+-12], %o2
	.loc	1 80 3
	sethi %hi(.L.str), %i0
	call report
	add %i0, %lo(.L.str), %o0
	mov	8, %i0
	.loc	1 82 5 is_stmt 1
	st %i0, [%fp+-8]
	.loc	1 83 10
	st %g0, [%fp+-12]
.Ltmp11:
	.loc	1 84 8
	ba .LBB0_8
	st %g0, [%fp+-36]
.LBB0_8:
.Ltmp12:
	.loc	1 84 19 is_stmt 0
	ld [%fp+-36], %i0
	.loc	1 84 23
	ld [%fp+-8], %i1
.Ltmp13:
	.loc	1 84 3
	cmp %i0, %i1
	bge	.LBB0_14
	nop
	ba .LBB0_9
	nop
.LBB0_9:
.Ltmp14:
	.loc	1 85 30 is_stmt 1
	ld [%fp+-36], %i0
	.loc	1 85 19 is_stmt 0
	sll %i0, 5, %i1
	sethi %hi(sdiv_cases), %i0
	add %i0, %lo(sdiv_cases), %i0
	.loc	1 85 33
	ldd [%i0+%i1], %i2
	.loc	1 85 15
	std %i2, [%fp+-48]
	.loc	1 85 51
	ld [%fp+-36], %i1
	.loc	1 85 40
	sll %i1, 5, %i1
	add %i0, %i1, %i1
	.loc	1 85 54
	ldd [%i1+8], %i2
	.loc	1 85 36
	std %i2, [%fp+-56]
.Ltmp15:
	.loc	1 86 9 is_stmt 1
	ldd [%fp+-48], %i2
	mov	%i2, %o0
	mov	%i3, %o1
	.loc	1 86 13 is_stmt 0
	ldd [%fp+-56], %i2
	mov	%i2, %o2
	.loc	1 86 11
	call __divdi3
	mov	%i3, %o3
	.loc	1 86 29
	ld [%fp+-36], %i1
	.loc	1 86 18
	sll %i1, 5, %i1
	add %i0, %i1, %i0
	.loc	1 86 32
	ldd [%i0+16], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 86 15
	xor %o0, %i1, %i1
	xor %o1, %i0, %i0
	or %i0, %i1, %i0
	.loc	1 86 34
	cmp %i0, 0
	bne	.LBB0_11
	nop
	ba .LBB0_10
	nop
.LBB0_10:
	.loc	1 86 37
	ldd [%fp+-48], %i0
	mov	%i0, %o0
	mov	%i1, %o1
	.loc	1 86 41
	ldd [%fp+-56], %i0
	mov	%i0, %o2
	.loc	1 86 39
	call __moddi3
	mov	%i1, %o3
	.loc	1 86 57
	ld [%fp+-36], %i0
	.loc	1 86 46
	sll %i0, 5, %i1
	sethi %hi(sdiv_cases), %i0
	add %i0, %lo(sdiv_cases), %i0
	add %i0, %i1, %i0
	.loc	1 86 60
	ldd [%i0+24], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 86 43
	xor %o0, %i1, %i1
	xor %o1, %i0, %i0
	or %i0, %i1, %i0
.Ltmp16:
	.loc	1 86 9
	cmp %i0, 0
	be	.LBB0_12
	nop
	ba .LBB0_11
	nop
.LBB0_11:
.Ltmp17:
	.loc	1 87 22 is_stmt 1
	ld [%fp+-36], %o1
	.loc	1 87 7 is_stmt 0
	sethi %hi(.L.str.1), %i0
	call fail
	add %i0, %lo(.L.str.1), %o0
	mov	1, %i0
	.loc	1 89 5 is_stmt 1
	ba .LBB0_12
	st %i0, [%fp+-12]
.Ltmp18:
.LBB0_12:
	.loc	1 90 3
	ba .LBB0_13
	nop
.Ltmp19:
.LBB0_13:
	.loc	1 84 27
	ld [%fp+-36], %i0
	add %i0, 1, %i0
	.loc	1 84 3 is_stmt 0
	ba .LBB0_8
	st %i0, [%fp+-36]
.Ltmp20:
.LBB0_14:
	.loc	1 91 20 is_stmt 1
	ld [%fp+-8], %o1
	.loc	1 91 23 is_stmt 0
	ld [%fp+-12], %o2
	.loc	1 91 3
	sethi %hi(.L.str.1), %i0
	call report
	add %i0, %lo(.L.str.1), %o0
	mov	6, %i0
	.loc	1 93 5 is_stmt 1
	st %i0, [%fp+-8]
	.loc	1 94 10
	st %g0, [%fp+-12]
.Ltmp21:
	.loc	1 95 8
	ba .LBB0_15
	st %g0, [%fp+-60]
.LBB0_15:
.Ltmp22:
	.loc	1 95 19 is_stmt 0
	ld [%fp+-60], %i0
	.loc	1 95 23
	ld [%fp+-8], %i1
.Ltmp23:
	.loc	1 95 3
	cmp %i0, %i1
	bge	.LBB0_22
	nop
	ba .LBB0_16
	nop
.LBB0_16:
.Ltmp24:
	.loc	1 96 28 is_stmt 1
	sethi %hi(shifted), %i0
	ldd [%i0+%lo(shifted)], %i0
	.loc	1 96 24 is_stmt 0
	std %i0, [%fp+-72]
	.loc	1 97 25 is_stmt 1
	ld [%fp+-60], %i1
	.loc	1 97 13 is_stmt 0
	sethi %hi(shift_cases), %i0
	add %i0, %lo(shift_cases), %i0
	sll %i1, 5, %i1
	.loc	1 97 28
	ld [%i0+%i1], %i1
	.loc	1 97 9
	st %i1, [%fp+-76]
.Ltmp25:
	.loc	1 98 9 is_stmt 1
	ldd [%fp+-72], %i2
	mov	%i2, %o0
	mov	%i3, %o1
	.loc	1 98 11 is_stmt 0
	call __ashldi3
	ld [%fp+-76], %o2
	.loc	1 98 31
	ld [%fp+-60], %i1
	.loc	1 98 19
	sll %i1, 5, %i1
	add %i0, %i1, %i0
	.loc	1 98 34
	ldd [%i0+8], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 98 16
	xor %o0, %i1, %i1
	xor %o1, %i0, %i0
	or %i0, %i1, %i0
	.loc	1 98 38
	cmp %i0, 0
	bne	.LBB0_19
	nop
	ba .LBB0_17
	nop
.LBB0_17:
	.loc	1 98 41
	ldd [%fp+-72], %i0
	mov	%i0, %o0
	mov	%i1, %o1
	.loc	1 98 43
	call __lshrdi3
	ld [%fp+-76], %o2
	.loc	1 98 63
	ld [%fp+-60], %i0
	.loc	1 98 51
	sll %i0, 5, %i1
	sethi %hi(shift_cases), %i0
	add %i0, %lo(shift_cases), %i0
	add %i0, %i1, %i0
	.loc	1 98 66
	ldd [%i0+16], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 98 48
	xor %o0, %i1, %i1
	xor %o1, %i0, %i0
	or %i0, %i1, %i0
	.loc	1 98 71
	cmp %i0, 0
	bne	.LBB0_19
	nop
	ba .LBB0_18
	nop
.LBB0_18:
	.loc	1 99 41 is_stmt 1
	ldd [%fp+-72], %i0
	mov	%i0, %o0
	mov	%i1, %o1
	.loc	1 99 43 is_stmt 0
	call __ashrdi3
	ld [%fp+-76], %o2
	.loc	1 99 64
	ld [%fp+-60], %i0
	.loc	1 99 52
	sll %i0, 5, %i1
	sethi %hi(shift_cases), %i0
	add %i0, %lo(shift_cases), %i0
	add %i0, %i1, %i0
	.loc	1 99 67
	ldd [%i0+24], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 99 49
	xor %o0, %i1, %i1
	xor %o1, %i0, %i0
	or %i0, %i1, %i0
.Ltmp26:
	.loc	1 98 9 is_stmt 1
	cmp %i0, 0
	be	.LBB0_20
	nop
	ba .LBB0_19
	nop
.LBB0_19:
.Ltmp27:
	.loc	1 100 21
	ld [%fp+-60], %o1
	.loc	1 100 7 is_stmt 0
	sethi %hi(.L.str.2), %i0
	call fail
	add %i0, %lo(.L.str.2), %o0
	mov	1, %i0
	.loc	1 102 5 is_stmt 1
	ba .LBB0_20
	st %i0, [%fp+-12]
.Ltmp28:
.LBB0_20:
	.loc	1 103 3
	ba .LBB0_21
	nop
.Ltmp29:
.LBB0_21:
	.loc	1 95 27
	ld [%fp+-60], %i0
	add %i0, 1, %i0
	.loc	1 95 3 is_stmt 0
	ba .LBB0_15
	st %i0, [%fp+-60]
.Ltmp30:
.LBB0_22:
	.loc	1 104 19 is_stmt 1
	ld [%fp+-8], %o1
	.loc	1 104 22 is_stmt 0
	ld [%fp+-12], %o2
	.loc	1 104 3
	sethi %hi(.L.str.2), %i0
	call report
	add %i0, %lo(.L.str.2), %o0
	.loc	1 105 3 is_stmt 1
	ret
	restore %g0, %g0, %o0
.Ltmp31:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.p2align	2
	.type	fail,@function
fail:
.Lfunc_begin1:
	.loc	1 63 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp32:
	.loc	1 64 3 prologue_end
	sethi %hi(.L.str.3), %i0
	call print_text
	add %i0, %lo(.L.str.3), %o0
	.loc	1 65 3
	call print_text
	ld [%fp+-4], %o0
	.loc	1 66 3
	call putchar
	mov	32, %o0
	.loc	1 67 3
	call print_count
	ld [%fp+-8], %o0
	.loc	1 68 3
	call putchar
	mov	10, %o0
	.loc	1 69 1
	ret
	restore
.Ltmp33:
.Lfunc_end1:
	.size	fail, .Lfunc_end1-fail
	.cfi_endproc

	.p2align	2
	.type	report,@function
report:
.Lfunc_begin2:
	.loc	1 56 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	st %i2, [%fp+-12]
.Ltmp34:
	.loc	1 57 3 prologue_end
	call print_text
	ld [%fp+-4], %o0
	.loc	1 58 3
	call putchar
	mov	32, %o0
	.loc	1 59 3
	call print_count
	ld [%fp+-8], %o0
	.loc	1 60 14
	ld [%fp+-12], %i1
	sethi %hi(.L.str.5), %i0
	add %i0, %lo(.L.str.5), %i0
	st %i0, [%fp+-20]
	sethi %hi(.L.str.4), %i0
	add %i0, %lo(.L.str.4), %i0
	cmp %i1, 0
	bne	.LBB2_2
	st %i0, [%fp+-16]
	.loc	1 0 14 is_stmt 0
	ld [%fp+-20], %i0
	st %i0, [%fp+-16]
.LBB2_2:
	.loc	1 60 3
	call print_text
	ld [%fp+-16], %o0
	.loc	1 61 1 is_stmt 1
	ret
	restore
.Ltmp35:
.Lfunc_end2:
	.size	report, .Lfunc_end2-report
	.cfi_endproc

	.p2align	2
	.type	print_text,@function
print_text:
.Lfunc_begin3:
	.loc	1 47 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp36:
	.loc	1 48 3 prologue_end
	ba .LBB3_1
	st %i0, [%fp+-4]
.LBB3_1:
	.loc	1 48 11 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 48 10
	ldub [%i0], %i0
	.loc	1 48 3
	cmp %i0, 0
	be	.LBB3_3
	nop
	ba .LBB3_2
	nop
.LBB3_2:
	.loc	1 48 24
	ld [%fp+-4], %i0
	add %i0, 1, %i1
	st %i1, [%fp+-4]
	.loc	1 48 14
	call putchar
	ldsb [%i0], %o0
	.loc	1 48 3
	ba .LBB3_1
	nop
.LBB3_3:
	.loc	1 49 1 is_stmt 1
	ret
	restore
.Ltmp37:
.Lfunc_end3:
	.size	print_text, .Lfunc_end3-print_text
	.cfi_endproc

	.p2align	2
	.type	print_count,@function
print_count:
.Lfunc_begin4:
	.loc	1 51 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp38:
	.loc	1 52 7 prologue_end
	ld [%fp+-4], %i0
.Ltmp39:
	.loc	1 52 7 is_stmt 0
	cmp %i0, 10
	bl	.LBB4_2
	nop
	ba .LBB4_1
	nop
.LBB4_1:
.Ltmp40:
	.loc	1 52 30
	ld [%fp+-4], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	.loc	1 52 32
	smul %i0, %i1, %i0
	rd %y, %i0
	srl %i0, 31, %i1
	sra %i0, 2, %i0
	add %i0, %i1, %i0
	.loc	1 52 16
	call putchar
	add %i0, 48, %o0
	ba .LBB4_2
	nop
.Ltmp41:
.LBB4_2:
	.loc	1 53 17 is_stmt 1
	ld [%fp+-4], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	.loc	1 53 19 is_stmt 0
	smul %i0, %i1, %i1
	rd %y, %i1
	srl %i1, 31, %i2
	sra %i1, 2, %i1
	add %i1, %i2, %i1
	smul %i1, 10, %i1
	sub %i0, %i1, %i0
	.loc	1 53 3
	call putchar
	add %i0, 48, %o0
	.loc	1 54 1 is_stmt 1
	ret
	restore
.Ltmp42:
.Lfunc_end4:
	.size	print_count, .Lfunc_end4-print_count
	.cfi_endproc

	.type	udiv_cases,@object
	.data
	.p2align	3
udiv_cases:
	.word	305419896
	.word	2596069104
	.word	4275878552
	.word	1985229328
	.word	0
	.word	0
	.word	305419896
	.word	2596069104
	.word	4275878552
	.word	1985229328
	.word	2147483648
	.word	1
	.word	0
	.word	1
	.word	2128394904
	.word	1985229327
	.word	4294967295
	.word	4294967295
	.word	4294967295
	.word	4294967295
	.word	0
	.word	1
	.word	0
	.word	0
	.word	4294967295
	.word	4294967295
	.word	1
	.word	0
	.word	0
	.word	4294967295
	.word	0
	.word	4294967295
	.word	4294967295
	.word	4294967294
	.word	0
	.word	4294967295
	.word	1
	.word	0
	.word	0
	.word	4294967294
	.word	2147483648
	.word	0
	.word	0
	.word	3
	.word	715827882
	.word	2863311530
	.word	0
	.word	2
	.word	3735928559
	.word	3405691582
	.word	0
	.word	74565
	.word	50102
	.word	4200778859
	.word	0
	.word	231
	.word	0
	.word	5
	.word	0
	.word	7
	.word	0
	.word	0
	.word	0
	.word	5
	.word	1
	.word	4294967294
	.word	1
	.word	4294967295
	.word	0
	.word	0
	.word	1
	.word	4294967294
	.size	udiv_cases, 288

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"unsigned"
	.size	.L.str, 9

	.type	sdiv_cases,@object
	.data
	.p2align	3
sdiv_cases:
	.word	4294967063
	.word	727379961
	.word	0
	.word	7
	.word	4294967262
	.word	3171745206
	.word	4294967295
	.word	4294967295
	.word	232
	.word	3567587335
	.word	4294967295
	.word	4294967289
	.word	4294967262
	.word	3171745206
	.word	0
	.word	1
	.word	4294967063
	.word	727379961
	.word	4294967295
	.word	4294967289
	.word	33
	.word	1123222090
	.word	4294967295
	.word	4294967295
	.word	2147483648
	.word	0
	.word	0
	.word	1
	.word	2147483648
	.word	0
	.word	0
	.word	0
	.word	2147483648
	.word	0
	.word	2147483647
	.word	4294967295
	.word	4294967295
	.word	4294967295
	.word	4294967295
	.word	4294967295
	.word	2147483647
	.word	4294967295
	.word	2147483648
	.word	0
	.word	0
	.word	0
	.word	2147483647
	.word	4294967295
	.word	4294967295
	.word	4294967291
	.word	1
	.word	0
	.word	0
	.word	0
	.word	4294967295
	.word	4294967291
	.word	2147483647
	.word	4294967295
	.word	4294967294
	.word	4294967295
	.word	4294967295
	.word	2147483649
	.word	0
	.word	2147483648
	.size	sdiv_cases, 256

	.type	.L.str.1,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.1:
	.asciz	"signed"
	.size	.L.str.1, 7

	.type	shifted,@object
	.data
	.p2align	3
shifted:
	.word	2166572391
	.word	2309737967
	.size	shifted, 8

	.type	shift_cases,@object
	.p2align	3
shift_cases:
	.word	0
	.skip	4
	.word	2166572391
	.word	2309737967
	.word	2166572391
	.word	2309737967
	.word	2166572391
	.word	2309737967
	.word	1
	.skip	4
	.word	38177487
	.word	324508638
	.word	1083286195
	.word	3302352631
	.word	3230769843
	.word	3302352631
	.word	31
	.skip	4
	.word	3302352631
	.word	2147483648
	.word	1
	.word	38177487
	.word	4294967295
	.word	38177487
	.word	32
	.skip	4
	.word	2309737967
	.word	0
	.word	0
	.word	2166572391
	.word	4294967295
	.word	2166572391
	.word	33
	.skip	4
	.word	324508638
	.word	0
	.word	0
	.word	1083286195
	.word	4294967295
	.word	3230769843
	.word	63
	.skip	4
	.word	2147483648
	.word	0
	.word	0
	.word	1
	.word	4294967295
	.word	4294967295
	.size	shift_cases, 192

	.type	.L.str.2,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.2:
	.asciz	"shift"
	.size	.L.str.2, 6

	.type	.L.str.3,@object
.L.str.3:
	.asciz	"FAIL "
	.size	.L.str.3, 6

	.type	.L.str.4,@object
.L.str.4:
	.asciz	" cases, some failed\n"
	.size	.L.str.4, 21

	.type	.L.str.5,@object
.L.str.5:
	.asciz	" cases ok\n"
	.size	.L.str.5, 11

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
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	8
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
	.byte	11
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
	.byte	12
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	13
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
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	16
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
	.word	.Lfunc_end4-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55
	.byte	1
	.byte	14
	.byte	5
	.byte	3
	.word	udiv_cases
	.byte	3
	.word	67
	.byte	4
	.word	136
	.byte	9
	.byte	0
	.byte	5
	.word	72
	.byte	6
	.word	.Linfo_string9
	.byte	32
	.byte	1
	.byte	8
	.byte	7
	.word	.Linfo_string4
	.word	129
	.byte	1
	.byte	8
	.byte	0
	.byte	7
	.word	.Linfo_string6
	.word	129
	.byte	1
	.byte	8
	.byte	8
	.byte	7
	.word	.Linfo_string7
	.word	129
	.byte	1
	.byte	8
	.byte	16
	.byte	7
	.word	.Linfo_string8
	.word	129
	.byte	1
	.byte	8
	.byte	24
	.byte	0
	.byte	8
	.word	.Linfo_string5
	.byte	7
	.byte	8
	.byte	9
	.word	.Linfo_string10
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string11
	.word	160
	.byte	1
	.byte	26
	.byte	5
	.byte	3
	.word	sdiv_cases
	.byte	3
	.word	172
	.byte	4
	.word	136
	.byte	8
	.byte	0
	.byte	5
	.word	177
	.byte	6
	.word	.Linfo_string13
	.byte	32
	.byte	1
	.byte	9
	.byte	7
	.word	.Linfo_string4
	.word	234
	.byte	1
	.byte	9
	.byte	0
	.byte	7
	.word	.Linfo_string6
	.word	234
	.byte	1
	.byte	9
	.byte	8
	.byte	7
	.word	.Linfo_string7
	.word	234
	.byte	1
	.byte	9
	.byte	16
	.byte	7
	.word	.Linfo_string8
	.word	234
	.byte	1
	.byte	9
	.byte	24
	.byte	0
	.byte	8
	.word	.Linfo_string12
	.byte	5
	.byte	8
	.byte	2
	.word	.Linfo_string14
	.word	258
	.byte	1
	.byte	37
	.byte	5
	.byte	3
	.word	shifted
	.byte	5
	.word	129
	.byte	2
	.word	.Linfo_string15
	.word	280
	.byte	1
	.byte	38
	.byte	5
	.byte	3
	.word	shift_cases
	.byte	3
	.word	292
	.byte	4
	.word	136
	.byte	6
	.byte	0
	.byte	5
	.word	297
	.byte	6
	.word	.Linfo_string21
	.byte	32
	.byte	1
	.byte	10
	.byte	7
	.word	.Linfo_string16
	.word	354
	.byte	1
	.byte	10
	.byte	0
	.byte	7
	.word	.Linfo_string18
	.word	129
	.byte	1
	.byte	10
	.byte	8
	.byte	7
	.word	.Linfo_string19
	.word	129
	.byte	1
	.byte	10
	.byte	16
	.byte	7
	.word	.Linfo_string20
	.word	129
	.byte	1
	.byte	10
	.byte	24
	.byte	0
	.byte	8
	.word	.Linfo_string17
	.byte	5
	.byte	4
	.byte	10
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string22
	.byte	1
	.byte	71

	.word	354

	.byte	11
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string16
	.byte	1
	.byte	72
	.word	354
	.byte	11
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string27
	.byte	1
	.byte	72
	.word	354
	.byte	12
	.word	.Ltmp1
	.word	.Ltmp10-.Ltmp1
	.byte	11
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string28
	.byte	1
	.byte	73
	.word	354
	.byte	12
	.word	.Ltmp4
	.word	.Ltmp9-.Ltmp4
	.byte	11
	.byte	2
	.byte	145
	.byte	104
	.word	.Linfo_string4
	.byte	1
	.byte	74
	.word	129
	.byte	11
	.byte	2
	.byte	145
	.byte	96
	.word	.Linfo_string6
	.byte	1
	.byte	74
	.word	129
	.byte	0
	.byte	0
	.byte	12
	.word	.Ltmp11
	.word	.Ltmp20-.Ltmp11
	.byte	11
	.byte	2
	.byte	145
	.byte	92
	.word	.Linfo_string28
	.byte	1
	.byte	84
	.word	354
	.byte	12
	.word	.Ltmp14
	.word	.Ltmp19-.Ltmp14
	.byte	11
	.byte	2
	.byte	145
	.byte	80
	.word	.Linfo_string4
	.byte	1
	.byte	85
	.word	234
	.byte	11
	.byte	2
	.byte	145
	.byte	72
	.word	.Linfo_string6
	.byte	1
	.byte	85
	.word	234
	.byte	0
	.byte	0
	.byte	12
	.word	.Ltmp21
	.word	.Ltmp30-.Ltmp21
	.byte	11
	.byte	2
	.byte	145
	.byte	68
	.word	.Linfo_string28
	.byte	1
	.byte	95
	.word	354
	.byte	12
	.word	.Ltmp24
	.word	.Ltmp29-.Ltmp24
	.byte	11
	.byte	3
	.byte	145
	.ascii	"\270\177"
	.word	.Linfo_string29
	.byte	1
	.byte	96
	.word	129
	.byte	11
	.byte	3
	.byte	145
	.ascii	"\264\177"
	.word	.Linfo_string30
	.byte	1
	.byte	97
	.word	354
	.byte	0
	.byte	0
	.byte	0
	.byte	13
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string23
	.byte	1
	.byte	63

	.byte	14
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string31
	.byte	1
	.byte	63
	.word	769
	.byte	14
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string33
	.byte	1
	.byte	63
	.word	354
	.byte	0
	.byte	13
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string24
	.byte	1
	.byte	56

	.byte	14
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string31
	.byte	1
	.byte	56
	.word	769
	.byte	14
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string34
	.byte	1
	.byte	56
	.word	354
	.byte	14
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string27
	.byte	1
	.byte	56
	.word	354
	.byte	0
	.byte	13
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string25
	.byte	1
	.byte	47

	.byte	14
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string35
	.byte	1
	.byte	47
	.word	769
	.byte	0
	.byte	13
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string26
	.byte	1
	.byte	51

	.byte	14
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string16
	.byte	1
	.byte	51
	.word	354
	.byte	0
	.byte	15
	.word	774
	.byte	16
	.word	779
	.byte	8
	.word	.Linfo_string32
	.byte	6
	.byte	1
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"int64_edges.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"udiv_cases"
.Linfo_string4:
	.asciz	"a"
.Linfo_string5:
	.asciz	"unsigned long long"
.Linfo_string6:
	.asciz	"b"
.Linfo_string7:
	.asciz	"q"
.Linfo_string8:
	.asciz	"r"
.Linfo_string9:
	.asciz	"udiv_case"
.Linfo_string10:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string11:
	.asciz	"sdiv_cases"
.Linfo_string12:
	.asciz	"long long"
.Linfo_string13:
	.asciz	"sdiv_case"
.Linfo_string14:
	.asciz	"shifted"
.Linfo_string15:
	.asciz	"shift_cases"
.Linfo_string16:
	.asciz	"n"
.Linfo_string17:
	.asciz	"int"
.Linfo_string18:
	.asciz	"shl"
.Linfo_string19:
	.asciz	"lshr"
.Linfo_string20:
	.asciz	"ashr"
.Linfo_string21:
	.asciz	"shift_case"
.Linfo_string22:
	.asciz	"main"
.Linfo_string23:
	.asciz	"fail"
.Linfo_string24:
	.asciz	"report"
.Linfo_string25:
	.asciz	"print_text"
.Linfo_string26:
	.asciz	"print_count"
.Linfo_string27:
	.asciz	"failed"
.Linfo_string28:
	.asciz	"i"
.Linfo_string29:
	.asciz	"v"
.Linfo_string30:
	.asciz	"c"
.Linfo_string31:
	.asciz	"group"
.Linfo_string32:
	.asciz	"char"
.Linfo_string33:
	.asciz	"index"
.Linfo_string34:
	.asciz	"cases"
.Linfo_string35:
	.asciz	"s"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
