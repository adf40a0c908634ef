	.text
	.file	"tags0.c"
	.file	1 "./tags0.c"
	.file	2 "././tags.h"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 9 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 9 40 prologue_end
	sethi %hi(h0), %i0
	ld [%i0+%lo(h0)], %i1
	mov	%g0, %i0
	st %i0, [%fp+-8]
	mov	1, %i0
	.loc	1 9 37 is_stmt 0
	cmp %i1, 0
	bne	.LBB0_2
	st %i0, [%fp+-4]
	.loc	1 0 37
	ld [%fp+-8], %i0
	st %i0, [%fp+-4]
.LBB0_2:
	.loc	1 9 25
	call _Z11tags1_entryi
	ld [%fp+-4], %o0
	.loc	1 9 57
	st %o0, [%fp+-12]
	call _Z11tags2_entryi
	mov	2, %o0
	mov	%o0, %i0
	.loc	1 9 55
	ld [%fp+-12], %o0
	.loc	1 9 18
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
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	6
	.byte	19
	.byte	0
	.byte	3
	.byte	14
	.byte	60
	.byte	25
	.byte	0
	.byte	0
	.byte	7
	.byte	23
	.byte	0
	.byte	3
	.byte	14
	.byte	60
	.byte	25
	.byte	0
	.byte	0
	.byte	8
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
	.byte	9
	.byte	40
	.byte	0
	.byte	3
	.byte	14
	.byte	28
	.byte	15
	.byte	0
	.byte	0
	.byte	10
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
	.half	33
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	8
	.byte	5
	.byte	3
	.word	h0
	.byte	3
	.byte	5
	.word	.Linfo_string15
	.byte	16
	.byte	1
	.byte	2
	.byte	4
	.word	.Linfo_string4
	.word	113
	.byte	1
	.byte	3
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	123
	.byte	1
	.byte	4
	.byte	4
	.byte	4
	.word	.Linfo_string8
	.word	133
	.byte	1
	.byte	5
	.byte	8
	.byte	4
	.word	.Linfo_string10
	.word	143
	.byte	1
	.byte	6
	.byte	12
	.byte	0
	.byte	5
	.word	118
	.byte	6
	.word	.Linfo_string5

	.byte	5
	.word	128
	.byte	6
	.word	.Linfo_string7

	.byte	5
	.word	138
	.byte	7
	.word	.Linfo_string9

	.byte	8
	.word	168
	.word	.Linfo_string14
	.byte	4
	.byte	2
	.byte	4
	.byte	9
	.word	.Linfo_string12
	.byte	0
	.byte	9
	.word	.Linfo_string13
	.byte	1
	.byte	0
	.byte	10
	.word	.Linfo_string11
	.byte	7
	.byte	4
	.byte	11
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string16
	.byte	1
	.byte	9
	.word	196

	.byte	10
	.word	.Linfo_string17
	.byte	5
	.byte	4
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
	.asciz	"node"
.Linfo_string6:
	.asciz	"spare"
.Linfo_string7:
	.asciz	"item"
.Linfo_string8:
	.asciz	"slot"
.Linfo_string9:
	.asciz	"cell"
.Linfo_string10:
	.asciz	"how"
.Linfo_string11:
	.asciz	"unsigned int"
.Linfo_string12:
	.asciz	"MODE_OFF"
.Linfo_string13:
	.asciz	"MODE_ON"
.Linfo_string14:
	.asciz	"mode"
.Linfo_string15:
	.asciz	"holder"
.Linfo_string16:
	.asciz	"main"
.Linfo_string17:
	.asciz	"int"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
