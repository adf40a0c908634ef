	.text
	.file	"ctor.c"
	.file	1 "ctor.c"
	.p2align	2
	.type	late,@function
late:
.Lfunc_begin0:
	.loc	1 13 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 13 60 prologue_end
	call mark
	mov	99, %o0
	.loc	1 13 71 is_stmt 0
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	late, .Lfunc_end0-late
	.cfi_endproc

	.p2align	2
	.type	mark,@function
mark:
.Lfunc_begin1:
	.loc	1 9 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	stb %i0, [%fp+-1]
.Ltmp2:
	.loc	1 9 46 prologue_end
	ldub [%fp+-1], %i2
	.loc	1 9 40 is_stmt 0
	sethi %hi(length), %i0
	ld [%i0+%lo(length)], %i1
	add %i1, 1, %i3
	st %i3, [%i0+%lo(length)]
	.loc	1 9 28
	sethi %hi(trail), %i0
	add %i0, %lo(trail), %i0
	.loc	1 9 44
	stb %i2, [%i0+%i1]
	.loc	1 9 49
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	mark, .Lfunc_end1-mark
	.cfi_endproc

	.p2align	2
	.type	early,@function
early:
.Lfunc_begin2:
	.loc	1 14 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp4:
	.loc	1 14 61 prologue_end
	call mark
	mov	98, %o0
	.loc	1 14 72 is_stmt 0
	ret
	restore
.Ltmp5:
.Lfunc_end2:
	.size	early, .Lfunc_end2-early
	.cfi_endproc

	.p2align	2
	.type	plain,@function
plain:
.Lfunc_begin3:
	.loc	1 15 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp6:
	.loc	1 15 56 prologue_end
	call mark
	mov	100, %o0
	.loc	1 15 67 is_stmt 0
	ret
	restore
.Ltmp7:
.Lfunc_end3:
	.size	plain, .Lfunc_end3-plain
	.cfi_endproc

	.p2align	2
	.type	undo_early,@function
undo_early:
.Lfunc_begin4:
	.loc	1 16 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp8:
	.loc	1 16 65 prologue_end
	sethi %hi(.L.str), %i0
	call puts
	add %i0, %lo(.L.str), %o0
	.loc	1 16 89 is_stmt 0
	ret
	restore
.Ltmp9:
.Lfunc_end4:
	.size	undo_early, .Lfunc_end4-undo_early
	.cfi_endproc

	.p2align	2
	.type	undo_plain,@function
undo_plain:
.Lfunc_begin5:
	.loc	1 17 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp10:
	.loc	1 17 60 prologue_end
	sethi %hi(.L.str.1), %i0
	call puts
	add %i0, %lo(.L.str.1), %o0
	.loc	1 17 80 is_stmt 0
	ret
	restore
.Ltmp11:
.Lfunc_end5:
	.size	undo_plain, .Lfunc_end5-undo_plain
	.cfi_endproc

	.p2align	2
	.type	pre,@function
pre:
.Lfunc_begin6:
	.loc	1 10 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp12:
	.loc	1 10 25 prologue_end
	call mark
	mov	97, %o0
	.loc	1 10 36 is_stmt 0
	ret
	restore
.Ltmp13:
.Lfunc_end6:
	.size	pre, .Lfunc_end6-pre
	.cfi_endproc

	.p2align	2
	.type	old_one,@function
old_one:
.Lfunc_begin7:
	.loc	1 11 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp14:
	.loc	1 11 29 prologue_end
	call mark
	mov	49, %o0
	.loc	1 11 40 is_stmt 0
	ret
	restore
.Ltmp15:
.Lfunc_end7:
	.size	old_one, .Lfunc_end7-old_one
	.cfi_endproc

	.p2align	2
	.type	old_two,@function
old_two:
.Lfunc_begin8:
	.loc	1 12 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp16:
	.loc	1 12 29 prologue_end
	call mark
	mov	50, %o0
	.loc	1 12 40 is_stmt 0
	ret
	restore
.Ltmp17:
.Lfunc_end8:
	.size	old_two, .Lfunc_end8-old_two
	.cfi_endproc

	.p2align	2
	.type	old_undo,@function
old_undo:
.Lfunc_begin9:
	.loc	1 18 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp18:
	.loc	1 18 30 prologue_end
	sethi %hi(.L.str.3), %i0
	call puts
	add %i0, %lo(.L.str.3), %o0
	.loc	1 18 45 is_stmt 0
	ret
	restore
.Ltmp19:
.Lfunc_end9:
	.size	old_undo, .Lfunc_end9-old_undo
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin10:
	.loc	1 24 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp20:
	.loc	1 25 9 prologue_end
	sethi %hi(length), %i0
	ld [%i0+%lo(length)], %i1
	.loc	1 25 3 is_stmt 0
	sethi %hi(trail), %i0
	add %i0, %lo(trail), %o0
	mov	%g0, %i0
	.loc	1 26 3 is_stmt 1
	call puts
	stb %i0, [%o0+%i1]
	.loc	1 27 3
	sethi %hi(.L.str.2), %i1
	call puts
	add %i1, %lo(.L.str.2), %o0
	.loc	1 28 3
	ret
	restore
.Ltmp21:
.Lfunc_end10:
	.size	main, .Lfunc_end10-main
	.cfi_endproc

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"destructor 200"
	.size	.L.str, 15

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"destructor"
	.size	.L.str.1, 11

	.type	pre_entry,@object
	.section	.preinit_array,#alloc
	.p2align	2
pre_entry:
	.word	pre
	.size	pre_entry, 4

	.type	ctors_entries,@object
	.section	.ctors,#alloc
	.p2align	2
ctors_entries:
	.word	old_one
	.word	old_two
	.size	ctors_entries, 8

	.type	dtors_entry,@object
	.section	.dtors,#alloc
	.p2align	2
dtors_entry:
	.word	old_undo
	.size	dtors_entry, 4

	.type	trail,@object
	.local	trail
	.comm	trail,8,1
	.type	length,@object
	.local	length
	.comm	length,4,4
	.type	.L.str.2,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.2:
	.asciz	"main"
	.size	.L.str.2, 5

	.type	.L.str.3,@object
.L.str.3:
	.asciz	"dtors"
	.size	.L.str.3, 6

	.section	.init_array.200,#alloc,#write
	.p2align	2
	.word	early
	.section	.init_array.300,#alloc,#write
	.p2align	2
	.word	late
	.section	.init_array,#alloc,#write
	.p2align	2
	.word	plain
	.section	.fini_array.200,#alloc,#write
	.p2align	2
	.word	undo_early
	.section	.fini_array,#alloc,#write
	.p2align	2
	.word	undo_plain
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
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	4
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	5
	.byte	21
	.byte	0
	.byte	39
	.byte	25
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
	.byte	9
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
	.byte	10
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
	.byte	0
	.byte	0
	.byte	11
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
	.byte	12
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
	.word	.Lfunc_end10-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55
	.byte	1
	.byte	20
	.byte	5
	.byte	3
	.word	pre_entry
	.byte	3
	.word	60
	.byte	4
	.word	65
	.byte	5

	.byte	2
	.word	.Linfo_string4
	.word	83
	.byte	1
	.byte	21
	.byte	5
	.byte	3
	.word	ctors_entries
	.byte	6
	.word	55
	.byte	7
	.word	95
	.byte	2
	.byte	0
	.byte	8
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string6
	.word	55
	.byte	1
	.byte	22
	.byte	5
	.byte	3
	.word	dtors_entry
	.byte	2
	.word	.Linfo_string7
	.word	136
	.byte	1
	.byte	6
	.byte	5
	.byte	3
	.word	trail
	.byte	6
	.word	148
	.byte	7
	.word	95
	.byte	8
	.byte	0
	.byte	9
	.word	.Linfo_string8
	.byte	6
	.byte	1
	.byte	2
	.word	.Linfo_string9
	.word	172
	.byte	1
	.byte	7
	.byte	5
	.byte	3
	.word	length
	.byte	9
	.word	.Linfo_string10
	.byte	5
	.byte	4
	.byte	10
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string11
	.byte	1
	.byte	13

	.byte	11
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string12
	.byte	1
	.byte	9

	.byte	12
	.byte	2
	.byte	145
	.byte	127
	.word	.Linfo_string22
	.byte	1
	.byte	9
	.word	148
	.byte	0
	.byte	10
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string13
	.byte	1
	.byte	14

	.byte	10
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string14
	.byte	1
	.byte	15

	.byte	10
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string15
	.byte	1
	.byte	16

	.byte	10
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	.Linfo_string16
	.byte	1
	.byte	17

	.byte	10
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	.Linfo_string17
	.byte	1
	.byte	10

	.byte	10
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	.Linfo_string18
	.byte	1
	.byte	11

	.byte	10
	.word	.Lfunc_begin8
	.word	.Lfunc_end8-.Lfunc_begin8
	.byte	1
	.byte	110
	.word	.Linfo_string19
	.byte	1
	.byte	12

	.byte	10
	.word	.Lfunc_begin9
	.word	.Lfunc_end9-.Lfunc_begin9
	.byte	1
	.byte	110
	.word	.Linfo_string20
	.byte	1
	.byte	18

	.byte	13
	.word	.Lfunc_begin10
	.word	.Lfunc_end10-.Lfunc_begin10
	.byte	1
	.byte	110
	.word	.Linfo_string21
	.byte	1
	.byte	24

	.word	172

	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"ctor.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"pre_entry"
.Linfo_string4:
	.asciz	"ctors_entries"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"dtors_entry"
.Linfo_string7:
	.asciz	"trail"
.Linfo_string8:
	.asciz	"char"
.Linfo_string9:
	.asciz	"length"
.Linfo_string10:
	.asciz	"int"
.Linfo_string11:
	.asciz	"late"
.Linfo_string12:
	.asciz	"mark"
.Linfo_string13:
	.asciz	"early"
.Linfo_string14:
	.asciz	"plain"
.Linfo_string15:
	.asciz	"undo_early"
.Linfo_string16:
	.asciz	"undo_plain"
.Linfo_string17:
	.asciz	"pre"
.Linfo_string18:
	.asciz	"old_one"
.Linfo_string19:
	.asciz	"old_two"
.Linfo_string20:
	.asciz	"old_undo"
.Linfo_string21:
	.asciz	"main"
.Linfo_string22:
	.asciz	"c"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
