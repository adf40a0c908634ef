	.text
	.file	"inc.c"
	.file	1 "inc.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 4 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp0:
	.loc	1 5 11 prologue_end
	call twice
	mov	3, %o0
	.loc	1 5 9 is_stmt 0
	sethi %hi(total), %i0
	st %o0, [%i0+%lo(total)]
	.loc	1 6 10 is_stmt 1
	ld [%i0+%lo(total)], %i0
	.loc	1 6 3 is_stmt 0
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.p2align	2
	.type	twice,@function
twice:
.Lfunc_begin1:
	.file	2 "./inc.h"
	.loc	2 2 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp2:
	.loc	2 2 34 prologue_end
	ld [%fp+-4], %i0
	.loc	2 2 36 is_stmt 0
	sll %i0, 1, %i0
	.loc	2 2 27
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	twice, .Lfunc_end1-twice
	.cfi_endproc

	.type	total,@object
	.section	.bss,#alloc,#write
	.globl	total
	.p2align	2
total:
	.word	0
	.size	total, 4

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
	.byte	5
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
	.byte	6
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
	.byte	3
	.byte	5
	.byte	3
	.word	total
	.byte	3
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	4
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string5
	.byte	1
	.byte	4

	.word	55

	.byte	5
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string6
	.byte	2
	.byte	2

	.word	55
	.byte	6
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string7
	.byte	2
	.byte	2
	.word	55
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"inc.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"total"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"main"
.Linfo_string6:
	.asciz	"twice"
.Linfo_string7:
	.asciz	"v"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
