	.text
	.file	"geo.cc"
	.globl	_ZN3geo4areaEii
	.p2align	2
	.type	_ZN3geo4areaEii,@function
_ZN3geo4areaEii:
.Lfunc_begin0:
	.file	1 "/src/geo.cc"
	.loc	1 4 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 5 10 prologue_end
	ld [%fp+-4], %i0
	.loc	1 5 14 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 5 12
	smul %i0, %i1, %i0
	.loc	1 5 3
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	_ZN3geo4areaEii, .Lfunc_end0-_ZN3geo4areaEii
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin1:
	.loc	1 9 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
	mov	2, %o0
.Ltmp2:
	.loc	1 10 10 prologue_end
	call _ZN3geo4areaEii
	mov	3, %o1
	.loc	1 10 3 is_stmt 0
	ret
	restore %g0, %o0, %o0
.Ltmp3:
.Lfunc_end1:
	.size	main, .Lfunc_end1-main
	.cfi_endproc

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
	.byte	57
	.byte	1
	.byte	3
	.byte	14
	.byte	0
	.byte	0
	.byte	3
	.byte	46
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	110
	.byte	14
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	4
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
	.byte	5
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
	.byte	73
	.byte	19
	.byte	63
	.byte	25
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
	.half	33
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.byte	3
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string4
	.word	.Linfo_string5
	.byte	1
	.byte	4
	.word	119

	.byte	4
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string8
	.byte	1
	.byte	4
	.word	119
	.byte	4
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string9
	.byte	1
	.byte	4
	.word	119
	.byte	0
	.byte	0
	.byte	5
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string7
	.byte	1
	.byte	9
	.word	119

	.byte	6
	.word	.Linfo_string6
	.byte	5
	.byte	4
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"geo.cc"
.Linfo_string2:
	.asciz	"/src"
.Linfo_string3:
	.asciz	"geo"
.Linfo_string4:
	.asciz	"_ZN3geo4areaEii"
.Linfo_string5:
	.asciz	"area"
.Linfo_string6:
	.asciz	"int"
.Linfo_string7:
	.asciz	"main"
.Linfo_string8:
	.asciz	"w"
.Linfo_string9:
	.asciz	"h"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
