	.text
	.file	"u1.c"
	.file	1 "././common.h"
	.file	2 "./u1.c"
	.globl	_Z11unit1_entryi
	.p2align	2
	.type	_Z11unit1_entryi,@function
_Z11unit1_entryi:
.Lfunc_begin0:
	.loc	2 4 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp0:
	.loc	2 5 28 prologue_end
	ld [%fp+-4], %i0
	.loc	2 5 27 is_stmt 0
	st %i0, [%fp+-16]
	add %fp, -16, %i0
	or %i0, 4, %i0
	mov	1, %i1
	st %i1, [%i0]
	.loc	2 6 19 is_stmt 1
	ld [%fp+-16], %i0
	.loc	2 6 26 is_stmt 0
	sethi %hi(p1), %i1
	add %i1, %lo(p1), %i1
	ld [%i1+4], %i1
	.loc	2 6 10
	call _ZL6helperi
	add %i0, %i1, %o0
	.loc	2 6 3
	ret
	restore %g0, %o0, %o0
.Ltmp1:
.Lfunc_end0:
	.size	_Z11unit1_entryi, .Lfunc_end0-_Z11unit1_entryi
	.cfi_endproc

	.p2align	2
	.type	_ZL6helperi,@function
_ZL6helperi:
.Lfunc_begin1:
	.loc	2 3 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp2:
	.loc	2 3 35 prologue_end
	ld [%fp+-4], %i0
	.loc	2 3 37 is_stmt 0
	sll %i0, 1, %i0
	.loc	2 3 28
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	_ZL6helperi, .Lfunc_end1-_ZL6helperi
	.cfi_endproc

	.type	p1,@object
	.section	.bss,#alloc,#write
	.globl	p1
	.p2align	2
p1:
	.skip	8
	.size	p1, 8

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
	.byte	19
	.byte	1
	.byte	54
	.byte	11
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
	.byte	4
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
	.byte	7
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
	.byte	8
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
	.byte	9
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
	.word	55

	.byte	2
	.byte	2
	.byte	5
	.byte	3
	.word	p1
	.byte	3
	.byte	5
	.word	.Linfo_string7
	.byte	8
	.byte	1
	.byte	2
	.byte	4
	.word	.Linfo_string4
	.word	89
	.byte	1
	.byte	2
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	89
	.byte	1
	.byte	2
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	6
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string8
	.word	.Linfo_string9
	.byte	2
	.byte	4
	.word	89

	.byte	7
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string12
	.byte	2
	.byte	4
	.word	89
	.byte	8
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string13
	.byte	2
	.byte	5
	.word	55
	.byte	0
	.byte	9
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string10
	.word	.Linfo_string11
	.byte	2
	.byte	3
	.word	89
	.byte	7
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string14
	.byte	2
	.byte	3
	.word	89
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"u1.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"p1"
.Linfo_string4:
	.asciz	"x"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"y"
.Linfo_string7:
	.asciz	"shared_point"
.Linfo_string8:
	.asciz	"_Z11unit1_entryi"
.Linfo_string9:
	.asciz	"unit1_entry"
.Linfo_string10:
	.asciz	"_ZL6helperi"
.Linfo_string11:
	.asciz	"helper"
.Linfo_string12:
	.asciz	"seed"
.Linfo_string13:
	.asciz	"q"
.Linfo_string14:
	.asciz	"v"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
