	.text
	.file	"meter_runtime.c"
	.file	1 "./meter_runtime.c"
	.globl	malloc
	.p2align	2
	.type	malloc,@function
malloc:
.Lfunc_begin0:
	.loc	1 36 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
.Ltmp0:
	.loc	1 37 26 prologue_end
	sethi %hi(heap_used), %i0
	ld [%i0+%lo(heap_used)], %i0
	.loc	1 37 36 is_stmt 0
	add %i0, 7, %i0
	.loc	1 37 41
	and %i0, -8, %i0
	.loc	1 37 17
	st %i0, [%fp+-12]
.Ltmp1:
	.loc	1 38 7 is_stmt 1
	ld [%fp+-8], %i0
	.loc	1 38 28 is_stmt 0
	ld [%fp+-12], %i2
	mov	256, %i1
	.loc	1 38 26
	sub %i1, %i2, %i1
.Ltmp2:
	.loc	1 38 7
	cmp %i0, %i1
	bleu	.LBB0_2
	nop
	ba .LBB0_1
	nop
.LBB0_1:
.Ltmp3:
	.loc	1 38 35
	ba .LBB0_3
	st %g0, [%fp+-4]
.Ltmp4:
.LBB0_2:
	.loc	1 39 15 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 39 23 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 39 21
	add %i0, %i1, %i1
	.loc	1 39 13
	sethi %hi(heap_used), %i0
	st %i1, [%i0+%lo(heap_used)]
	.loc	1 40 17 is_stmt 1
	ld [%fp+-12], %i1
	.loc	1 40 15 is_stmt 0
	sethi %hi(heap), %i0
	add %i0, %lo(heap), %i0
	add %i0, %i1, %i0
	.loc	1 40 3
	ba .LBB0_3
	st %i0, [%fp+-4]
.LBB0_3:
	.loc	1 41 1 is_stmt 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp5:
.Lfunc_end0:
	.size	malloc, .Lfunc_end0-malloc
	.cfi_endproc

	.globl	objc_lookup_class
	.p2align	2
	.type	objc_lookup_class,@function
objc_lookup_class:
.Lfunc_begin1:
	.loc	1 72 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp6:
	.loc	1 73 15 prologue_end
	ld [%fp+-4], %o0
	.loc	1 73 10 is_stmt 0
	sethi %hi(.L.str), %i0
	call same
	add %i0, %lo(.L.str), %o1
	sethi %hi(_OBJC_CLASS_Meter), %i0
	add %i0, %lo(_OBJC_CLASS_Meter), %i0
	mov	%g0, %i1
	st %i1, [%fp+-12]
	cmp %o0, 0
	bne	.LBB1_2
	st %i0, [%fp+-8]
	.loc	1 0 10
	ld [%fp+-12], %i0
	st %i0, [%fp+-8]
.LBB1_2:
	.loc	1 73 10
	ld [%fp+-8], %i0
	.loc	1 73 3
	ret
	restore
.Ltmp7:
.Lfunc_end1:
	.size	objc_lookup_class, .Lfunc_end1-objc_lookup_class
	.cfi_endproc

	.p2align	2
	.type	same,@function
same:
.Lfunc_begin2:
	.loc	1 43 0 is_stmt 1
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp8:
	.loc	1 44 3 prologue_end
	ba .LBB2_1
	st %i1, [%fp+-8]
.LBB2_1:
	.loc	1 44 11 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 44 10
	ldsb [%i0], %i1
	mov	%g0, %i0
	.loc	1 44 21
	cmp %i1, 0
	be	.LBB2_3
	st %i0, [%fp+-12]
	ba .LBB2_2
	nop
.LBB2_2:
	.loc	1 44 25
	ld [%fp+-4], %i0
	.loc	1 44 24
	ldsb [%i0], %i1
	.loc	1 44 31
	ld [%fp+-8], %i0
	.loc	1 44 30
	ldsb [%i0], %i2
	mov	%g0, %i0
	st %i0, [%fp+-20]
	mov	1, %i0
	.loc	1 44 27
	cmp %i1, %i2
	be	.LBB2_7
	st %i0, [%fp+-16]
	.loc	1 0 27
	ld [%fp+-20], %i0
	st %i0, [%fp+-16]
.LBB2_7:
	.loc	1 44 27
	ld [%fp+-16], %i0
	ba .LBB2_3
	st %i0, [%fp+-12]
.LBB2_3:
	.loc	1 0 0
	ld [%fp+-12], %i0
	.loc	1 44 3
	and %i0, 1, %i0
	cmp %i0, 0
	be	.LBB2_5
	nop
	ba .LBB2_4
	nop
.LBB2_4:
.Ltmp9:
	.loc	1 45 5 is_stmt 1
	ld [%fp+-4], %i0
	add %i0, 1, %i0
	st %i0, [%fp+-4]
	.loc	1 46 5
	ld [%fp+-8], %i0
	add %i0, 1, %i0
.Ltmp10:
	.loc	1 44 3
	ba .LBB2_1
	st %i0, [%fp+-8]
.LBB2_5:
	.loc	1 48 11
	ld [%fp+-4], %i0
	.loc	1 48 10 is_stmt 0
	ldsb [%i0], %i1
	.loc	1 48 17
	ld [%fp+-8], %i0
	.loc	1 48 16
	ldsb [%i0], %i2
	mov	%g0, %i0
	st %i0, [%fp+-28]
	mov	1, %i0
	.loc	1 48 13
	cmp %i1, %i2
	be	.LBB2_9
	st %i0, [%fp+-24]
	.loc	1 0 13
	ld [%fp+-28], %i0
	st %i0, [%fp+-24]
.LBB2_9:
	.loc	1 48 13
	ld [%fp+-24], %i0
	.loc	1 48 3
	ret
	restore
.Ltmp11:
.Lfunc_end2:
	.size	same, .Lfunc_end2-same
	.cfi_endproc

	.globl	sel_get_any_uid
	.p2align	2
	.type	sel_get_any_uid,@function
sel_get_any_uid:
.Lfunc_begin3:
	.loc	1 77 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
.Ltmp12:
	.loc	1 78 12 prologue_end
	ld [%fp+-8], %o0
	.loc	1 78 36 is_stmt 0
	sethi %hi(responds_selector), %i0
	.loc	1 78 7
	call same
	ld [%i0+%lo(responds_selector)], %o1
.Ltmp13:
	.loc	1 78 7
	cmp %o0, 0
	be	.LBB3_2
	nop
	ba .LBB3_1
	nop
.LBB3_1:
.Ltmp14:
	.loc	1 78 43
	sethi %hi(responds_selector), %i0
	add %i0, %lo(responds_selector), %i0
	ba .LBB3_5
	st %i0, [%fp+-4]
.Ltmp15:
.LBB3_2:
	.loc	1 79 12 is_stmt 1
	ld [%fp+-8], %o0
	.loc	1 79 38 is_stmt 0
	sethi %hi(method_for_selector), %i0
	.loc	1 79 7
	call same
	ld [%i0+%lo(method_for_selector)], %o1
.Ltmp16:
	.loc	1 79 7
	cmp %o0, 0
	be	.LBB3_4
	nop
	ba .LBB3_3
	nop
.LBB3_3:
.Ltmp17:
	.loc	1 79 45
	sethi %hi(method_for_selector), %i0
	add %i0, %lo(method_for_selector), %i0
	ba .LBB3_5
	st %i0, [%fp+-4]
.Ltmp18:
.LBB3_4:
	.loc	1 80 61 is_stmt 1
	ld [%fp+-8], %o1
	.loc	1 80 29 is_stmt 0
	sethi %hi(_OBJC_CLASS_Meter), %i0
	call find_method
	add %i0, %lo(_OBJC_CLASS_Meter), %o0
	.loc	1 80 3
	ba .LBB3_5
	st %o0, [%fp+-4]
.LBB3_5:
	.loc	1 81 1 is_stmt 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp19:
.Lfunc_end3:
	.size	sel_get_any_uid, .Lfunc_end3-sel_get_any_uid
	.cfi_endproc

	.p2align	2
	.type	find_method,@function
find_method:
.Lfunc_begin4:
	.loc	1 51 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
	st %i1, [%fp+-12]
.Ltmp20:
	.loc	1 52 35 prologue_end
	ld [%fp+-8], %i0
	.loc	1 52 40 is_stmt 0
	ld [%i0+28], %i0
	.loc	1 52 8
	ba .LBB4_1
	st %i0, [%fp+-16]
.LBB4_1:
.Ltmp21:
	.loc	1 52 49
	ld [%fp+-16], %i0
.Ltmp22:
	.loc	1 52 3
	cmp %i0, 0
	be	.LBB4_10
	nop
	ba .LBB4_2
	nop
.LBB4_2:
.Ltmp23:
	.loc	1 53 10 is_stmt 1
	ba .LBB4_3
	st %g0, [%fp+-20]
.LBB4_3:
.Ltmp24:
	.loc	1 53 21 is_stmt 0
	ld [%fp+-20], %i0
	.loc	1 53 25
	ld [%fp+-16], %i1
	.loc	1 53 31
	ld [%i1+4], %i1
.Ltmp25:
	.loc	1 53 5
	cmp %i0, %i1
	bge	.LBB4_8
	nop
	ba .LBB4_4
	nop
.LBB4_4:
.Ltmp26:
	.loc	1 54 16 is_stmt 1
	ld [%fp+-16], %i0
	.loc	1 54 30 is_stmt 0
	ld [%fp+-20], %i1
	.loc	1 54 16
	smul %i1, 12, %i1
	.loc	1 54 22
	add %i0, %i1, %i0
	.loc	1 54 33
	ld [%i0+8], %o0
	.loc	1 54 11
	call same
	ld [%fp+-12], %o1
.Ltmp27:
	.loc	1 54 11
	cmp %o0, 0
	be	.LBB4_6
	nop
	ba .LBB4_5
	nop
.LBB4_5:
.Ltmp28:
	.loc	1 54 54
	ld [%fp+-16], %i0
	.loc	1 54 68
	ld [%fp+-20], %i1
	.loc	1 54 54
	smul %i1, 12, %i1
	.loc	1 54 60
	add %i0, %i1, %i0
	.loc	1 54 54
	add %i0, 8, %i0
	.loc	1 54 46
	ba .LBB4_11
	st %i0, [%fp+-4]
.LBB4_6:
	.loc	1 54 43
	ba .LBB4_7
	nop
.Ltmp29:
.LBB4_7:
	.loc	1 53 38 is_stmt 1
	ld [%fp+-20], %i0
	add %i0, 1, %i0
	.loc	1 53 5 is_stmt 0
	ba .LBB4_3
	st %i0, [%fp+-20]
.Ltmp30:
.LBB4_8:
	.loc	1 54 69 is_stmt 1
	ba .LBB4_9
	nop
.Ltmp31:
.LBB4_9:
	.loc	1 52 67
	ld [%fp+-16], %i0
	.loc	1 52 73 is_stmt 0
	ld [%i0], %i0
	.loc	1 52 3
	ba .LBB4_1
	st %i0, [%fp+-16]
.Ltmp32:
.LBB4_10:
	.loc	1 55 3 is_stmt 1
	ba .LBB4_11
	st %g0, [%fp+-4]
.LBB4_11:
	.loc	1 56 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp33:
.Lfunc_end4:
	.size	find_method, .Lfunc_end4-find_method
	.cfi_endproc

	.globl	objc_msg_lookup
	.p2align	2
	.type	objc_msg_lookup,@function
objc_msg_lookup:
.Lfunc_begin5:
	.loc	1 83 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
	st %i1, [%fp+-12]
.Ltmp34:
	.loc	1 84 7 prologue_end
	ld [%fp+-8], %i0
.Ltmp35:
	.loc	1 84 7 is_stmt 0
	cmp %i0, 0
	bne	.LBB5_2
	nop
	ba .LBB5_1
	nop
.LBB5_1:
.Ltmp36:
	.loc	1 84 22
	ba .LBB5_10
	st %g0, [%fp+-4]
.Ltmp37:
.LBB5_2:
	.loc	1 85 12 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 85 17 is_stmt 0
	ld [%i0], %o0
	.loc	1 85 41
	sethi %hi(responds_selector), %i0
	.loc	1 85 7
	call same
	ld [%i0+%lo(responds_selector)], %o1
.Ltmp38:
	.loc	1 85 7
	cmp %o0, 0
	be	.LBB5_4
	nop
	ba .LBB5_3
	nop
.LBB5_3:
.Ltmp39:
	.loc	1 85 48
	sethi %hi(responds_to), %i0
	add %i0, %lo(responds_to), %i0
	ba .LBB5_10
	st %i0, [%fp+-4]
.Ltmp40:
.LBB5_4:
	.loc	1 86 12 is_stmt 1
	ld [%fp+-12], %i0
	.loc	1 86 17 is_stmt 0
	ld [%i0], %o0
	.loc	1 86 43
	sethi %hi(method_for_selector), %i0
	.loc	1 86 7
	call same
	ld [%i0+%lo(method_for_selector)], %o1
.Ltmp41:
	.loc	1 86 7
	cmp %o0, 0
	be	.LBB5_6
	nop
	ba .LBB5_5
	nop
.LBB5_5:
.Ltmp42:
	.loc	1 86 50
	sethi %hi(method_for), %i0
	add %i0, %lo(method_for), %i0
	ba .LBB5_10
	st %i0, [%fp+-4]
.Ltmp43:
.LBB5_6:
	.loc	1 87 34 is_stmt 1
	ld [%fp+-8], %i0
	.loc	1 87 44 is_stmt 0
	ld [%i0], %o0
	.loc	1 87 49
	ld [%fp+-12], %i0
	.loc	1 87 22
	call find_method
	ld [%i0], %o1
	.loc	1 87 18
	st %o0, [%fp+-16]
	.loc	1 88 10 is_stmt 1
	ld [%fp+-16], %i0
	cmp %i0, 0
	be	.LBB5_8
	nop
	ba .LBB5_7
	nop
.LBB5_7:
	.loc	1 88 19 is_stmt 0
	ld [%fp+-16], %i0
	.loc	1 88 22
	ld [%i0+8], %i0
	.loc	1 88 10
	ba .LBB5_9
	st %i0, [%fp+-20]
.LBB5_8:
	.loc	1 0 10
	mov	%g0, %i0
	.loc	1 88 10
	ba .LBB5_9
	st %i0, [%fp+-20]
.LBB5_9:
	ld [%fp+-20], %i0
	.loc	1 88 3
	ba .LBB5_10
	st %i0, [%fp+-4]
.LBB5_10:
	.loc	1 89 1 is_stmt 1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp44:
.Lfunc_end5:
	.size	objc_msg_lookup, .Lfunc_end5-objc_msg_lookup
	.cfi_endproc

	.p2align	2
	.type	responds_to,@function
responds_to:
.Lfunc_begin6:
	.loc	1 58 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	st %i2, [%fp+-12]
.Ltmp45:
	.loc	1 60 22 prologue_end
	ld [%fp+-4], %i0
	.loc	1 60 28 is_stmt 0
	ld [%i0], %o0
	.loc	1 60 33
	ld [%fp+-12], %i0
	.loc	1 60 10
	call find_method
	ld [%i0], %o1
	mov	%g0, %i0
	st %i0, [%fp+-20]
	mov	1, %i0
	.loc	1 60 44
	cmp %o0, 0
	bne	.LBB6_2
	st %i0, [%fp+-16]
	.loc	1 0 44
	ld [%fp+-20], %i0
	st %i0, [%fp+-16]
.LBB6_2:
	.loc	1 60 44
	ld [%fp+-16], %i0
	.loc	1 60 3
	ret
	restore
.Ltmp46:
.Lfunc_end6:
	.size	responds_to, .Lfunc_end6-responds_to
	.cfi_endproc

	.p2align	2
	.type	method_for,@function
method_for:
.Lfunc_begin7:
	.loc	1 63 0 is_stmt 1
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	st %i2, [%fp+-12]
.Ltmp47:
	.loc	1 65 34 prologue_end
	ld [%fp+-4], %i0
	.loc	1 65 40 is_stmt 0
	ld [%i0], %o0
	.loc	1 65 45
	ld [%fp+-12], %i0
	.loc	1 65 22
	call find_method
	ld [%i0], %o1
	.loc	1 65 18
	st %o0, [%fp+-16]
	.loc	1 66 10 is_stmt 1
	ld [%fp+-16], %i0
	cmp %i0, 0
	be	.LBB7_2
	nop
	ba .LBB7_1
	nop
.LBB7_1:
	.loc	1 66 19 is_stmt 0
	ld [%fp+-16], %i0
	.loc	1 66 22
	ld [%i0+8], %i0
	.loc	1 66 10
	ba .LBB7_3
	st %i0, [%fp+-20]
.LBB7_2:
	.loc	1 0 10
	mov	%g0, %i0
	.loc	1 66 10
	ba .LBB7_3
	st %i0, [%fp+-20]
.LBB7_3:
	ld [%fp+-20], %i0
	.loc	1 66 3
	ret
	restore
.Ltmp48:
.Lfunc_end7:
	.size	method_for, .Lfunc_end7-method_for
	.cfi_endproc

	.globl	__objc_exec_class
	.p2align	2
	.type	__objc_exec_class,@function
__objc_exec_class:
.Lfunc_begin8:
	.loc	1 92 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp49:
	.loc	1 92 54 prologue_end
	ret
	restore
.Ltmp50:
.Lfunc_end8:
	.size	__objc_exec_class, .Lfunc_end8-__objc_exec_class
	.cfi_endproc

	.type	heap_used,@object
	.local	heap_used
	.comm	heap_used,4,4
	.type	heap,@object
	.local	heap
	.comm	heap,256,8
	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"Meter"
	.size	.L.str, 6

	.type	responds_selector,@object
	.data
	.p2align	2
responds_selector:
	.word	.L.str.1
	.word	0
	.size	responds_selector, 8

	.type	method_for_selector,@object
	.p2align	2
method_for_selector:
	.word	.L.str.2
	.word	0
	.size	method_for_selector, 8

	.type	.L.str.1,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.1:
	.asciz	"respondsTo:"
	.size	.L.str.1, 12

	.type	.L.str.2,@object
.L.str.2:
	.asciz	"methodFor:"
	.size	.L.str.2, 11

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
	.ascii	"\210\001"
	.byte	15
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
	.byte	5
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
	.byte	8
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
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	11
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	15
	.byte	0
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
	.byte	17
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	18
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
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	19
	.byte	33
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
	.word	56
	.byte	1
	.byte	33
	.byte	8
	.byte	5
	.byte	3
	.word	heap
	.byte	3
	.word	69
	.byte	4
	.word	76
	.half	256
	.byte	0
	.byte	5
	.word	.Linfo_string4
	.byte	6
	.byte	1
	.byte	6
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	7
	.word	.Linfo_string6
	.word	100
	.byte	1
	.byte	34
	.byte	5
	.byte	3
	.word	heap_used
	.byte	5
	.word	.Linfo_string7
	.byte	7
	.byte	4
	.byte	7
	.word	.Linfo_string8
	.word	124
	.byte	1
	.byte	69
	.byte	5
	.byte	3
	.word	responds_selector
	.byte	8
	.word	.Linfo_string11
	.byte	8
	.byte	1
	.byte	6
	.byte	9
	.word	.Linfo_string9
	.word	157
	.byte	1
	.byte	7
	.byte	0
	.byte	9
	.word	.Linfo_string10
	.word	157
	.byte	1
	.byte	8
	.byte	4
	.byte	0
	.byte	10
	.word	162
	.byte	11
	.word	69
	.byte	7
	.word	.Linfo_string12
	.word	124
	.byte	1
	.byte	70
	.byte	5
	.byte	3
	.word	method_for_selector
	.byte	10
	.word	124
	.byte	12
	.byte	13
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string13
	.byte	1
	.byte	36

	.word	189

	.byte	14
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string25
	.byte	1
	.byte	36
	.word	100
	.byte	15
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string26
	.byte	1
	.byte	37
	.word	100
	.byte	0
	.byte	13
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string14
	.byte	1
	.byte	72

	.word	189

	.byte	14
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string9
	.byte	1
	.byte	72
	.word	157
	.byte	0
	.byte	16
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string15
	.byte	1
	.byte	43

	.word	698
	.byte	14
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string27
	.byte	1
	.byte	43
	.word	157
	.byte	14
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string28
	.byte	1
	.byte	43
	.word	157
	.byte	0
	.byte	13
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string17
	.byte	1
	.byte	77

	.word	184

	.byte	14
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string9
	.byte	1
	.byte	77
	.word	157
	.byte	0
	.byte	16
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string18
	.byte	1
	.byte	51

	.word	705
	.byte	14
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string29
	.byte	1
	.byte	51
	.word	755
	.byte	14
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string9
	.byte	1
	.byte	51
	.word	157
	.byte	17
	.word	.Ltmp20
	.word	.Ltmp32-.Ltmp20
	.byte	15
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string42
	.byte	1
	.byte	52
	.word	872
	.byte	17
	.word	.Ltmp23
	.word	.Ltmp31-.Ltmp23
	.byte	15
	.byte	2
	.byte	145
	.byte	108
	.word	.Linfo_string43
	.byte	1
	.byte	53
	.word	698
	.byte	0
	.byte	0
	.byte	0
	.byte	13
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	.Linfo_string21
	.byte	1
	.byte	83

	.word	189

	.byte	14
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string44
	.byte	1
	.byte	83
	.word	933
	.byte	14
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string46
	.byte	1
	.byte	83
	.word	184
	.byte	15
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string47
	.byte	1
	.byte	87
	.word	705
	.byte	0
	.byte	16
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	.Linfo_string22
	.byte	1
	.byte	58

	.word	698
	.byte	14
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string48
	.byte	1
	.byte	58
	.word	933
	.byte	14
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string49
	.byte	1
	.byte	58
	.word	184
	.byte	14
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string46
	.byte	1
	.byte	58
	.word	184
	.byte	0
	.byte	16
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	.Linfo_string23
	.byte	1
	.byte	63

	.word	189
	.byte	14
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string48
	.byte	1
	.byte	63
	.word	933
	.byte	14
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string49
	.byte	1
	.byte	63
	.word	184
	.byte	14
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string46
	.byte	1
	.byte	63
	.word	184
	.byte	15
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string47
	.byte	1
	.byte	65
	.word	705
	.byte	0
	.byte	18
	.word	.Lfunc_begin8
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110
	.word	.Linfo_string24
	.byte	1
	.byte	92


	.byte	14
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string50
	.byte	1
	.byte	92
	.word	189
	.byte	0
	.byte	5
	.word	.Linfo_string16
	.byte	5
	.byte	4
	.byte	10
	.word	710
	.byte	8
	.word	.Linfo_string20
	.byte	12
	.byte	1
	.byte	10
	.byte	9
	.word	.Linfo_string9
	.word	157
	.byte	1
	.byte	11
	.byte	0
	.byte	9
	.word	.Linfo_string10
	.word	157
	.byte	1
	.byte	12
	.byte	4
	.byte	9
	.word	.Linfo_string19
	.word	189
	.byte	1
	.byte	13
	.byte	8
	.byte	0
	.byte	10
	.word	760
	.byte	8
	.word	.Linfo_string41
	.byte	32
	.byte	1
	.byte	20
	.byte	9
	.word	.Linfo_string30
	.word	189
	.byte	1
	.byte	21
	.byte	0
	.byte	9
	.word	.Linfo_string31
	.word	189
	.byte	1
	.byte	21
	.byte	4
	.byte	9
	.word	.Linfo_string9
	.word	157
	.byte	1
	.byte	22
	.byte	8
	.byte	9
	.word	.Linfo_string32
	.word	865
	.byte	1
	.byte	23
	.byte	12
	.byte	9
	.word	.Linfo_string34
	.word	865
	.byte	1
	.byte	23
	.byte	16
	.byte	9
	.word	.Linfo_string35
	.word	865
	.byte	1
	.byte	23
	.byte	20
	.byte	9
	.word	.Linfo_string36
	.word	189
	.byte	1
	.byte	24
	.byte	24
	.byte	9
	.word	.Linfo_string37
	.word	872
	.byte	1
	.byte	25
	.byte	28
	.byte	0
	.byte	5
	.word	.Linfo_string33
	.byte	5
	.byte	4
	.byte	10
	.word	877
	.byte	8
	.word	.Linfo_string40
	.byte	8
	.byte	1
	.byte	15
	.byte	9
	.word	.Linfo_string38
	.word	872
	.byte	1
	.byte	16
	.byte	0
	.byte	9
	.word	.Linfo_string39
	.word	698
	.byte	1
	.byte	17
	.byte	4
	.byte	9
	.word	.Linfo_string37
	.word	922
	.byte	1
	.byte	18
	.byte	8
	.byte	0
	.byte	3
	.word	710
	.byte	19
	.word	76
	.byte	0
	.byte	10
	.word	938
	.byte	8
	.word	.Linfo_string45
	.byte	4
	.byte	1
	.byte	27
	.byte	9
	.word	.Linfo_string30
	.word	755
	.byte	1
	.byte	28
	.byte	0
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"meter_runtime.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"heap"
.Linfo_string4:
	.asciz	"char"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"heap_used"
.Linfo_string7:
	.asciz	"unsigned int"
.Linfo_string8:
	.asciz	"responds_selector"
.Linfo_string9:
	.asciz	"name"
.Linfo_string10:
	.asciz	"types"
.Linfo_string11:
	.asciz	"selector"
.Linfo_string12:
	.asciz	"method_for_selector"
.Linfo_string13:
	.asciz	"malloc"
.Linfo_string14:
	.asciz	"objc_lookup_class"
.Linfo_string15:
	.asciz	"same"
.Linfo_string16:
	.asciz	"int"
.Linfo_string17:
	.asciz	"sel_get_any_uid"
.Linfo_string18:
	.asciz	"find_method"
.Linfo_string19:
	.asciz	"imp"
.Linfo_string20:
	.asciz	"method"
.Linfo_string21:
	.asciz	"objc_msg_lookup"
.Linfo_string22:
	.asciz	"responds_to"
.Linfo_string23:
	.asciz	"method_for"
.Linfo_string24:
	.asciz	"__objc_exec_class"
.Linfo_string25:
	.asciz	"size"
.Linfo_string26:
	.asciz	"start"
.Linfo_string27:
	.asciz	"a"
.Linfo_string28:
	.asciz	"b"
.Linfo_string29:
	.asciz	"cls"
.Linfo_string30:
	.asciz	"isa"
.Linfo_string31:
	.asciz	"super_class"
.Linfo_string32:
	.asciz	"version"
.Linfo_string33:
	.asciz	"long"
.Linfo_string34:
	.asciz	"info"
.Linfo_string35:
	.asciz	"instance_size"
.Linfo_string36:
	.asciz	"ivars"
.Linfo_string37:
	.asciz	"methods"
.Linfo_string38:
	.asciz	"next"
.Linfo_string39:
	.asciz	"count"
.Linfo_string40:
	.asciz	"method_list"
.Linfo_string41:
	.asciz	"class_record"
.Linfo_string42:
	.asciz	"list"
.Linfo_string43:
	.asciz	"i"
.Linfo_string44:
	.asciz	"receiver"
.Linfo_string45:
	.asciz	"object"
.Linfo_string46:
	.asciz	"sel"
.Linfo_string47:
	.asciz	"m"
.Linfo_string48:
	.asciz	"self"
.Linfo_string49:
	.asciz	"cmd"
.Linfo_string50:
	.asciz	"module"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
