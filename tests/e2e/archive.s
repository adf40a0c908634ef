	.text
	.file	"archive.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.file	1 "archive.c"
	.loc	1 7 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 8 8 prologue_end
	call lib_name
	st %g0, [%fp+-4]
	.loc	1 8 3 is_stmt 0
	call puts
	nop
	mov	40, %o0
	.loc	1 9 8 is_stmt 1
	call lib_add
	mov	2, %o1
	sethi %hi(.L.str.1), %i0
	add %i0, %lo(.L.str.1), %i0
	st %i0, [%fp+-12]
	sethi %hi(.L.str), %i0
	add %i0, %lo(.L.str), %i0
	cmp %o0, 42
	be	.LBB0_2
	st %i0, [%fp+-8]
	.loc	1 0 8 is_stmt 0
	ld [%fp+-12], %i0
	st %i0, [%fp+-8]
.LBB0_2:
	.loc	1 9 3
	call puts
	ld [%fp+-8], %o0
	.loc	1 10 3 is_stmt 1
	ret
	restore %g0, %g0, %o0
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"add 42"
	.size	.L.str, 7

	.type	.L.str.1,@object
.L.str.1:
	.asciz	"add wrong"
	.size	.L.str.1, 10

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
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string3
	.byte	1
	.byte	7

	.word	59

	.byte	3
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"archive.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"main"
.Linfo_string4:
	.asciz	"int"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
