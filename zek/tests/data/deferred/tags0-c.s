	.text
	.file	"tags0.c"
	.file	1 "././tags.h"
	.file	2 "./tags0.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	2 9 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp0:
	.loc	2 9 40 prologue_end
	sethi %hi(h0), %i0
	ld [%i0+%lo(h0)], %i1
	mov	%g0, %i0
	st %i0, [%fp+-12]
	mov	1, %i0
	.loc	2 9 37 is_stmt 0
	cmp %i1, 0
	bne	.LBB0_2
	st %i0, [%fp+-8]
	.loc	2 0 37
	ld [%fp+-12], %i0
	st %i0, [%fp+-8]
.LBB0_2:
	.loc	2 9 25
	call tags1_entry
	ld [%fp+-8], %o0
	.loc	2 9 57
	st %o0, [%fp+-16]
	call tags2_entry
	mov	2, %o0
	mov	%o0, %i0
	.loc	2 9 55
	ld [%fp+-16], %o0
	.loc	2 9 18
	ret
	restore %o0, %i0, %o0
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.type	h0,@object
	.section	.bss,#alloc,#write
	.globl	h0
	.p2align	2
h0:
	.skip	16
	.size	h0, 16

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
	.byte	15
	.byte	0
	.byte	73
	.byte	19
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
	.byte	7
	.byte	19
	.byte	0
	.byte	3
	.byte	14
	.byte	60
	.byte	25
	.byte	0
	.byte	0
	.byte	8
	.byte	23
	.byte	0
	.byte	3
	.byte	14
	.byte	60
	.byte	25
	.byte	0
	.byte	0
	.byte	9
	.byte	4
	.byte	1
	.byte	73
	.byte	19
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
	.byte	10
	.byte	40
	.byte	0
	.byte	3
	.byte	14
	.byte	28
	.byte	15
	.byte	0
	.byte	0
	.byte	11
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
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	2
	.byte	8
	.byte	5
	.byte	3
	.word	h0
	.byte	3
	.word	.Linfo_string18
	.byte	16
	.byte	2
	.byte	2
	.byte	4
	.word	.Linfo_string4
	.word	112
	.byte	2
	.byte	3
	.byte	0
	.byte	4
	.word	.Linfo_string9
	.word	157
	.byte	2
	.byte	4
	.byte	4
	.byte	4
	.word	.Linfo_string11
	.word	167
	.byte	2
	.byte	5
	.byte	8
	.byte	4
	.word	.Linfo_string13
	.word	177
	.byte	2
	.byte	6
	.byte	12
	.byte	0
	.byte	5
	.word	117
	.byte	3
	.word	.Linfo_string8
	.byte	8
	.byte	1
	.byte	3
	.byte	4
	.word	.Linfo_string5
	.word	112
	.byte	1
	.byte	3
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	150
	.byte	1
	.byte	3
	.byte	4
	.byte	0
	.byte	6
	.word	.Linfo_string7
	.byte	5
	.byte	4
	.byte	5
	.word	162
	.byte	7
	.word	.Linfo_string10

	.byte	5
	.word	172
	.byte	8
	.word	.Linfo_string12

	.byte	9
	.word	202
	.word	.Linfo_string17
	.byte	4
	.byte	1
	.byte	4
	.byte	10
	.word	.Linfo_string15
	.byte	0
	.byte	10
	.word	.Linfo_string16
	.byte	1
	.byte	0
	.byte	6
	.word	.Linfo_string14
	.byte	7
	.byte	4
	.byte	11
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string19
	.byte	2
	.byte	9

	.word	150

	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"tags0.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"h0"
.Linfo_string4:
	.asciz	"first"
.Linfo_string5:
	.asciz	"next"
.Linfo_string6:
	.asciz	"value"
.Linfo_string7:
	.asciz	"int"
.Linfo_string8:
	.asciz	"node"
.Linfo_string9:
	.asciz	"spare"
.Linfo_string10:
	.asciz	"item"
.Linfo_string11:
	.asciz	"slot"
.Linfo_string12:
	.asciz	"cell"
.Linfo_string13:
	.asciz	"how"
.Linfo_string14:
	.asciz	"unsigned int"
.Linfo_string15:
	.asciz	"MODE_OFF"
.Linfo_string16:
	.asciz	"MODE_ON"
.Linfo_string17:
	.asciz	"mode"
.Linfo_string18:
	.asciz	"holder"
.Linfo_string19:
	.asciz	"main"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
