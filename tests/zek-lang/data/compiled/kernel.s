	.text
	.file	"kernel.cl"
	.file	1 "/usr/lib/llvm-14/lib/clang/14.0.6/include/opencl-c-base.h"
	.file	2 "kernel.cl"
	.globl	scale
	.p2align	2
	.type	scale,@function
scale:
.Lfunc_begin0:
	.loc	2 4 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	5, %i1
.Ltmp0:
	.loc	2 5 10 prologue_end
	st %i1, [%i0]
	.loc	2 6 1
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	scale, .Lfunc_end0-scale
	.cfi_endproc

	.type	weights,@object
	.section	.rodata,#alloc
	.globl	weights
	.p2align	4
weights:
	.word	1
	.word	2
	.word	3
	.word	4
	.size	weights, 16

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
	.byte	62
	.byte	11
	.byte	11
	.byte	11
	.byte	0
	.byte	0
	.byte	7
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
	.byte	8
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
	.byte	54
	.byte	11
	.byte	63
	.byte	25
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
	.byte	15
	.byte	0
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
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	2
	.byte	2
	.byte	5
	.byte	3
	.word	weights
	.byte	3
	.word	66
	.word	.Linfo_string6
	.byte	1
	.byte	158
	.byte	4

	.word	78
	.byte	5
	.word	85
	.byte	4
	.byte	0
	.byte	6
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	7
	.word	.Linfo_string5
	.byte	8
	.byte	7
	.byte	8
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string7
	.byte	2
	.byte	4
	.byte	199

	.byte	9
	.byte	1
	.byte	104
	.word	.Linfo_string8
	.byte	2
	.byte	4
	.word	124
	.byte	0
	.byte	10
	.word	78
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"kernel.cl"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"weights"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string6:
	.asciz	"int4"
.Linfo_string7:
	.asciz	"scale"
.Linfo_string8:
	.asciz	"out"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
