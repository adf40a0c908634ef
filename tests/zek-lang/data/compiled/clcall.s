	.text
	.file	"clcall.cl"
	.file	1 "/usr/lib/llvm-14/lib/clang/14.0.6/include/opencl-c-base.h"
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2
.LCPI0_0:
	.word	0x42c80000
	.text
	.globl	scalef
	.p2align	2
	.type	scalef,@function
scalef:
.Lfunc_begin0:
	.file	2 "clcall.cl"
	.loc	2 4 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	sethi %hi(.LCPI0_0), %i2
	ld [%i2+%lo(.LCPI0_0)], %f0
	st %i0, [%fp+-4]
.Ltmp0:
	ld [%fp+-4], %f1
.Ltmp1:
	.loc	2 4 47 prologue_end
	fmuls %f1, %f0, %f0
	.loc	2 4 39 is_stmt 0
	fstoi %f0, %f0
	st %f0, [%fp+-8]
	ld [%fp+-8], %i0
	.loc	2 4 32
	ret
	restore %i0, %i1, %o0
.Ltmp2:
.Lfunc_end0:
	.size	scalef, .Lfunc_end0-scalef
	.cfi_endproc

	.globl	dot3
	.p2align	2
	.type	dot3,@function
dot3:
.Lfunc_begin1:
	.loc	2 5 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp3:
	.loc	2 5 39 prologue_end
	smul %i3, %i0, %i0
	.loc	2 5 51 is_stmt 0
	smul %i4, %i1, %i1
	.loc	2 5 45
	add %i0, %i1, %i0
	.loc	2 5 63
	smul %i5, %i2, %i1
	.loc	2 5 28
	ret
	restore %i0, %i1, %o0
.Ltmp4:
.Lfunc_end1:
	.size	dot3, .Lfunc_end1-dot3
	.cfi_endproc

	.globl	last3
	.p2align	2
	.type	last3,@function
last3:
.Lfunc_begin2:
	.loc	2 6 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp5:
	.loc	2 6 39 prologue_end
	smul %i2, 10, %i0
	.loc	2 6 28 is_stmt 0
	ret
	restore %i0, %i3, %o0
.Ltmp6:
.Lfunc_end2:
	.size	last3, .Lfunc_end2-last3
	.cfi_endproc

	.globl	dot4
	.p2align	2
	.type	dot4,@function
dot4:
.Lfunc_begin3:
	.loc	2 7 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp7:
	ld [%fp+92], %g2
.Ltmp8:
	ld [%fp+96], %g3
.Ltmp9:
	.loc	2 7 39 prologue_end
	smul %i4, %i0, %g4
	.loc	2 7 51 is_stmt 0
	smul %i5, %i1, %i0
.Ltmp10:
	.loc	2 7 45
	add %g4, %i0, %i0
.Ltmp11:
	.loc	2 7 63
	smul %g2, %i2, %i1
.Ltmp12:
	.loc	2 7 57
	add %i0, %i1, %i0
	.loc	2 7 75
	smul %g3, %i3, %i1
	.loc	2 7 28
	ret
	restore %i0, %i1, %o0
.Ltmp13:
.Lfunc_end3:
	.size	dot4, .Lfunc_end3-dot4
	.cfi_endproc

	.globl	cl_entry
	.p2align	2
	.type	cl_entry,@function
cl_entry:
.Lfunc_begin4:
	.loc	2 8 0 is_stmt 1
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp14:
	.loc	2 9 3 prologue_end
	ret
	restore %g0, 282, %o0
.Ltmp15:
.Lfunc_end4:
	.size	cl_entry, .Lfunc_end4-cl_entry
	.cfi_endproc

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp0-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp0-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	2
	.byte	142
	.byte	124
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp9-.Lfunc_begin0
	.half	3
	.byte	109
	.byte	147
	.byte	4
	.word	.Ltmp9-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	6
	.byte	109
	.byte	147
	.byte	4
	.byte	108
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	3
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp8-.Lfunc_begin0
	.word	.Ltmp9-.Lfunc_begin0
	.half	8
	.byte	105
	.byte	147
	.byte	4
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.word	.Ltmp9-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	9
	.byte	105
	.byte	147
	.byte	4
	.byte	104
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp11-.Lfunc_begin0
	.half	8
	.byte	105
	.byte	147
	.byte	4
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.word	.Ltmp11-.Lfunc_begin0
	.word	.Ltmp12-.Lfunc_begin0
	.half	11
	.byte	105
	.byte	147
	.byte	4
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	.Ltmp12-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	8
	.byte	147
	.byte	8
	.byte	107
	.byte	147
	.byte	4
	.byte	106
	.byte	147
	.byte	4
	.word	0
	.word	0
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
	.byte	3
	.byte	22
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	4
	.byte	1
	.byte	1
	.ascii	"\207B"
	.byte	25
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	5
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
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
	.byte	46
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.ascii	"\227B"
	.byte	25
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
	.byte	8
	.byte	5
	.byte	0
	.byte	2
	.byte	23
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
	.byte	10
	.byte	5
	.byte	0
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
	.byte	11
	.byte	46
	.byte	0
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.ascii	"\227B"
	.byte	25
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
	.byte	12
	.byte	1
	.byte	1
	.ascii	"\207B"
	.byte	25
	.byte	11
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
	.half	21
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.word	.Lfunc_begin0
	.word	.Lfunc_end4-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.byte	5
	.byte	4
	.byte	3
	.word	56
	.word	.Linfo_string5
	.byte	1
	.byte	158
	.byte	4

	.word	38
	.byte	5
	.word	68
	.byte	4
	.byte	0
	.byte	6
	.word	.Linfo_string4
	.byte	8
	.byte	7
	.byte	7
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string6
	.byte	2
	.byte	4
	.word	38

	.byte	8
	.word	.Ldebug_loc0
	.word	.Linfo_string11
	.byte	2
	.byte	4
	.word	288
	.byte	9
	.byte	1
	.byte	105
	.word	.Linfo_string13
	.byte	2
	.byte	4
	.word	38
	.byte	0
	.byte	7
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110

	.word	.Linfo_string7
	.byte	2
	.byte	5
	.word	38

	.byte	10
	.word	.Linfo_string14
	.byte	2
	.byte	5
	.word	295
	.byte	10
	.word	.Linfo_string16
	.byte	2
	.byte	5
	.word	295
	.byte	0
	.byte	7
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110

	.word	.Linfo_string8
	.byte	2
	.byte	6
	.word	38

	.byte	10
	.word	.Linfo_string14
	.byte	2
	.byte	6
	.word	295
	.byte	9
	.byte	1
	.byte	107
	.word	.Linfo_string11
	.byte	2
	.byte	6
	.word	38
	.byte	0
	.byte	7
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110

	.word	.Linfo_string9
	.byte	2
	.byte	7
	.word	38

	.byte	8
	.word	.Ldebug_loc2
	.word	.Linfo_string14
	.byte	2
	.byte	7
	.word	45
	.byte	8
	.word	.Ldebug_loc1
	.word	.Linfo_string16
	.byte	2
	.byte	7
	.word	45
	.byte	0
	.byte	11
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110

	.word	.Linfo_string10
	.byte	2
	.byte	8
	.word	38

	.byte	2
	.word	.Linfo_string12
	.byte	4
	.byte	4
	.byte	3
	.word	306
	.word	.Linfo_string15
	.byte	1
	.byte	157
	.byte	12

	.byte	16
	.word	38
	.byte	5
	.word	68
	.byte	3
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"clcall.cl"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"int"
.Linfo_string4:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string5:
	.asciz	"int4"
.Linfo_string6:
	.asciz	"scalef"
.Linfo_string7:
	.asciz	"dot3"
.Linfo_string8:
	.asciz	"last3"
.Linfo_string9:
	.asciz	"dot4"
.Linfo_string10:
	.asciz	"cl_entry"
.Linfo_string11:
	.asciz	"k"
.Linfo_string12:
	.asciz	"float"
.Linfo_string13:
	.asciz	"add"
.Linfo_string14:
	.asciz	"a"
.Linfo_string15:
	.asciz	"int3"
.Linfo_string16:
	.asciz	"b"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
