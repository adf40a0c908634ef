	.text
	.file	"structs.c"
	.file	1 "structs.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 44 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp0:
	.loc	1 44 33 prologue_end
	sethi %hi(g_point), %i0
	add %i0, %lo(g_point), %i0
	ld [%i0+4], %i0
	.loc	1 44 45 is_stmt 0
	sethi %hi(g_flags), %i1
	ldub [%i1+%lo(g_flags)], %i1
	sll %i1, 25, %i1
	sra %i1, 28, %i1
	.loc	1 44 35
	add %i0, %i1, %i0
	.loc	1 44 64
	sethi %hi(g_outer), %i1
	add %i1, %lo(g_outer), %i1
	ldsh [%i1+4], %i1
	.loc	1 44 18
	ret
	restore %i0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.type	g_point,@object
	.data
	.globl	g_point
	.p2align	2
g_point:
	.word	1
	.word	2
	.size	g_point, 8

	.type	g_value,@object
	.globl	g_value
	.p2align	2
g_value:
	.word	7
	.size	g_value, 4

	.type	g_flags,@object
	.globl	g_flags
	.p2align	3
g_flags:
	.byte	232
	.skip	3
	.byte	6
	.byte	64
	.skip	2
	.byte	0
	.byte	0
	.byte	0
	.byte	0
	.byte	5
	.skip	3
	.size	g_flags, 16

	.type	g_outer,@object
	.section	.bss,#alloc,#write
	.globl	g_outer
	.p2align	2
g_outer:
	.skip	28
	.size	g_outer, 28

	.type	g_opaque,@object
	.globl	g_opaque
	.p2align	2
g_opaque:
	.word	0
	.size	g_opaque, 4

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
	.byte	23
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
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	8
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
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
	.byte	11
	.byte	11
	.byte	13
	.byte	11
	.byte	12
	.byte	11
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	11
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	12
	.byte	19
	.byte	0
	.byte	3
	.byte	14
	.byte	60
	.byte	25
	.byte	0
	.byte	0
	.byte	13
	.byte	13
	.byte	0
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
	.byte	14
	.byte	23
	.byte	1
	.byte	11
	.byte	11
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	15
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
	.byte	39
	.byte	5
	.byte	3
	.word	g_point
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
	.word	88
	.byte	1
	.byte	6
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string8
	.word	112

	.byte	1
	.byte	40
	.byte	5
	.byte	3
	.word	g_value
	.byte	6
	.word	.Linfo_string15
	.byte	4
	.byte	1
	.byte	9
	.byte	4
	.word	.Linfo_string9
	.word	88
	.byte	1
	.byte	10
	.byte	0
	.byte	4
	.word	.Linfo_string10
	.word	157
	.byte	1
	.byte	11
	.byte	0
	.byte	4
	.word	.Linfo_string12
	.word	164
	.byte	1
	.byte	12
	.byte	0
	.byte	0
	.byte	5
	.word	.Linfo_string11
	.byte	4
	.byte	4
	.byte	7
	.word	176
	.byte	8
	.word	183
	.byte	4
	.byte	0
	.byte	5
	.word	.Linfo_string13
	.byte	8
	.byte	1
	.byte	9
	.word	.Linfo_string14
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string16
	.word	207

	.byte	1
	.byte	41
	.byte	5
	.byte	3
	.word	g_flags
	.byte	3
	.word	.Linfo_string23
	.byte	16
	.byte	1
	.byte	15
	.byte	10
	.word	.Linfo_string17
	.word	276
	.byte	1
	.byte	16
	.byte	4
	.byte	1
	.byte	0
	.byte	0
	.byte	10
	.word	.Linfo_string19
	.word	88
	.byte	1
	.byte	17
	.byte	4
	.byte	4
	.byte	1
	.byte	0
	.byte	10
	.word	.Linfo_string20
	.word	276
	.byte	1
	.byte	19
	.byte	4
	.byte	12
	.byte	0
	.byte	4
	.byte	10
	.word	.Linfo_string21
	.word	283
	.byte	1
	.byte	20
	.byte	8
	.byte	40
	.byte	0
	.byte	8
	.byte	0
	.byte	5
	.word	.Linfo_string18
	.byte	7
	.byte	4
	.byte	5
	.word	.Linfo_string22
	.byte	7
	.byte	8
	.byte	2
	.word	.Linfo_string24
	.word	307

	.byte	1
	.byte	38
	.byte	5
	.byte	3
	.word	g_opaque
	.byte	11
	.word	312
	.byte	12
	.word	.Linfo_string25

	.byte	2
	.word	.Linfo_string26
	.word	334

	.byte	1
	.byte	42
	.byte	5
	.byte	3
	.word	g_outer
	.byte	3
	.word	.Linfo_string37
	.byte	28
	.byte	1
	.byte	23
	.byte	4
	.word	.Linfo_string27
	.word	416
	.byte	1
	.byte	24
	.byte	0
	.byte	4
	.word	.Linfo_string29
	.word	423
	.byte	1
	.byte	28
	.byte	2
	.byte	4
	.word	.Linfo_string34
	.word	463
	.byte	1
	.byte	29
	.byte	8
	.byte	13
	.word	386
	.byte	1
	.byte	30
	.byte	24
	.byte	14
	.byte	4
	.byte	1
	.byte	30
	.byte	4
	.word	.Linfo_string35
	.word	88
	.byte	1
	.byte	31
	.byte	0
	.byte	4
	.word	.Linfo_string36
	.word	416
	.byte	1
	.byte	32
	.byte	0
	.byte	0
	.byte	0
	.byte	5
	.word	.Linfo_string28
	.byte	6
	.byte	1
	.byte	3
	.word	.Linfo_string33
	.byte	4
	.byte	1
	.byte	25
	.byte	4
	.word	.Linfo_string30
	.word	456
	.byte	1
	.byte	26
	.byte	0
	.byte	4
	.word	.Linfo_string32
	.word	456
	.byte	1
	.byte	27
	.byte	2
	.byte	0
	.byte	5
	.word	.Linfo_string31
	.byte	5
	.byte	2
	.byte	7
	.word	55
	.byte	8
	.word	183
	.byte	2
	.byte	0
	.byte	15
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string38
	.byte	1
	.byte	44

	.word	88

	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"structs.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"g_point"
.Linfo_string4:
	.asciz	"x"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"y"
.Linfo_string7:
	.asciz	"point"
.Linfo_string8:
	.asciz	"g_value"
.Linfo_string9:
	.asciz	"i"
.Linfo_string10:
	.asciz	"f"
.Linfo_string11:
	.asciz	"float"
.Linfo_string12:
	.asciz	"bytes"
.Linfo_string13:
	.asciz	"unsigned char"
.Linfo_string14:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string15:
	.asciz	"value"
.Linfo_string16:
	.asciz	"g_flags"
.Linfo_string17:
	.asciz	"ready"
.Linfo_string18:
	.asciz	"unsigned int"
.Linfo_string19:
	.asciz	"level"
.Linfo_string20:
	.asciz	"code"
.Linfo_string21:
	.asciz	"wide"
.Linfo_string22:
	.asciz	"unsigned long long"
.Linfo_string23:
	.asciz	"flags"
.Linfo_string24:
	.asciz	"g_opaque"
.Linfo_string25:
	.asciz	"opaque"
.Linfo_string26:
	.asciz	"g_outer"
.Linfo_string27:
	.asciz	"tag"
.Linfo_string28:
	.asciz	"char"
.Linfo_string29:
	.asciz	"in"
.Linfo_string30:
	.asciz	"a"
.Linfo_string31:
	.asciz	"short"
.Linfo_string32:
	.asciz	"b"
.Linfo_string33:
	.asciz	"inner"
.Linfo_string34:
	.asciz	"at"
.Linfo_string35:
	.asciz	"n"
.Linfo_string36:
	.asciz	"c"
.Linfo_string37:
	.asciz	"outer"
.Linfo_string38:
	.asciz	"main"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
