	.text
	.file	"self_linked_list.c"
	.file	1 "./self_linked_list.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 20 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp0:
	.loc	1 20 31 prologue_end
	sethi %hi(head), %i0
	.loc	1 20 25 is_stmt 0
	call other
	ld [%i0+%lo(head)], %o0
	.loc	1 20 39
	sethi %hi(global_counter), %i0
	ld [%i0+%lo(global_counter)], %i0
	.loc	1 20 37
	add %o0, %i0, %i0
	.loc	1 20 18
	ret
	restore %i0, 42, %o0
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.type	n2,@object
	.data
	.globl	n2
	.p2align	2
n2:
	.word	2
	.word	0
	.size	n2, 8

	.type	n1,@object
	.globl	n1
	.p2align	2
n1:
	.word	1
	.word	n2
	.size	n1, 8

	.type	head,@object
	.globl	head
	.p2align	2
head:
	.word	n1
	.size	head, 4

	.type	global_counter,@object
	.globl	global_counter
	.p2align	2
global_counter:
	.word	3
	.size	global_counter, 4

	.type	tagged_constant,@object
	.section	.rodata.a_section_name_longer_than_any_print_cell_holds,#alloc
	.globl	tagged_constant
	.p2align	2
tagged_constant:
	.word	42
	.size	tagged_constant, 4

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
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	7
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	8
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

	.byte	1
	.byte	11
	.byte	5
	.byte	3
	.word	n2
	.byte	3
	.word	.Linfo_string7
	.byte	8
	.byte	1
	.byte	5
	.byte	4
	.word	.Linfo_string4
	.word	88
	.byte	1
	.byte	6
	.byte	0
	.byte	4
	.word	.Linfo_string6
	.word	95
	.byte	1
	.byte	7
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	6
	.word	55
	.byte	2
	.word	.Linfo_string8
	.word	55

	.byte	1
	.byte	12
	.byte	5
	.byte	3
	.word	n1
	.byte	2
	.word	.Linfo_string9
	.word	95

	.byte	1
	.byte	13
	.byte	5
	.byte	3
	.word	head
	.byte	2
	.word	.Linfo_string10
	.word	88

	.byte	1
	.byte	14
	.byte	5
	.byte	3
	.word	global_counter
	.byte	2
	.word	.Linfo_string11
	.word	168

	.byte	1
	.byte	16
	.byte	5
	.byte	3
	.word	tagged_constant
	.byte	7
	.word	88
	.byte	8
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string12
	.byte	1
	.byte	20

	.word	88

	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"self_linked_list.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"n2"
.Linfo_string4:
	.asciz	"v"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"next"
.Linfo_string7:
	.asciz	"node"
.Linfo_string8:
	.asciz	"n1"
.Linfo_string9:
	.asciz	"head"
.Linfo_string10:
	.asciz	"global_counter"
.Linfo_string11:
	.asciz	"tagged_constant"
.Linfo_string12:
	.asciz	"main"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
