	.text
	.file	"dwarf-sample.c"
	.globl	sum
	.p2align	2
	.type	sum,@function
sum:
.Lfunc_begin0:
	.file	1 "dwarf-sample.c"
	.loc	1 10 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 12 3 prologue_end
	cmp %i1, 1
.Ltmp1:
	bl	.LBB0_1
	nop
.Ltmp2:
	add %i0, 4, %i2
	mov	%g0, %i0
.Ltmp3:
.LBB0_4:
	.loc	1 13 25
	ld [%i2+-4], %i3
	.loc	1 13 35 is_stmt 0
	ld [%i2], %i4
.Ltmp4:
	.loc	1 8 36 is_stmt 1
	smul %i3, 3, %i3
.Ltmp5:
	.loc	1 13 28
	add %i4, %i0, %i0
.Ltmp6:
	.loc	1 13 11 is_stmt 0
	add %i0, %i3, %i0
.Ltmp7:
	.loc	1 12 21 is_stmt 1
	add %i1, -1, %i1
.Ltmp8:
	.loc	1 12 3 is_stmt 0
	cmp %i1, 0
	bne	.LBB0_4
	add %i2, 8, %i2
.Ltmp9:
	.loc	1 14 3 is_stmt 1
	ret
	restore
.Ltmp10:
.LBB0_1:
	ret
	restore %g0, %g0, %o0
.Ltmp11:
.Lfunc_end0:
	.size	sum, .Lfunc_end0-sum
	.cfi_endproc

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	1
	.byte	104
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin0-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	1
	.byte	105
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	1
	.byte	105
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Ltmp3-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp6-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	1
	.byte	104
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	3
	.byte	17
	.byte	0
	.byte	159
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
	.byte	67
	.byte	23
	.byte	0
	.byte	0
	.byte	2
	.byte	46
	.byte	1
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
	.byte	32
	.byte	11
	.byte	0
	.byte	0
	.byte	3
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
	.byte	4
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
	.byte	5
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
	.byte	39
	.byte	25
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	6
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
	.byte	7
	.byte	52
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
	.byte	8
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	9
	.byte	29
	.byte	1
	.byte	49
	.byte	19
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	88
	.byte	11
	.byte	89
	.byte	11
	.byte	87
	.byte	11
	.byte	0
	.byte	0
	.byte	10
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	49
	.byte	19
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
	.byte	13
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
	.word	.Lcu_macro_begin0
	.byte	2
	.word	.Linfo_string3
	.byte	1
	.byte	8

	.word	66
	.byte	1
	.byte	3
	.word	.Linfo_string5
	.byte	1
	.byte	8
	.word	66
	.byte	0
	.byte	4
	.word	.Linfo_string4
	.byte	5
	.byte	4
	.byte	5
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110

	.word	.Linfo_string6
	.byte	1
	.byte	10

	.word	66

	.byte	6
	.word	.Ldebug_loc0
	.word	.Linfo_string7
	.byte	1
	.byte	10
	.word	189
	.byte	6
	.word	.Ldebug_loc1
	.word	.Linfo_string11
	.byte	1
	.byte	10
	.word	66
	.byte	7
	.word	.Ldebug_loc3
	.word	.Linfo_string13
	.byte	1
	.byte	11
	.word	66
	.byte	8
	.word	.Ltmp0
	.word	.Ltmp9-.Ltmp0
	.byte	7
	.word	.Ldebug_loc2
	.word	.Linfo_string12
	.byte	1
	.byte	12
	.word	66
	.byte	9
	.word	42
	.word	.Ltmp4
	.word	.Ltmp5-.Ltmp4
	.byte	1
	.byte	13
	.byte	14
	.byte	10
	.byte	1
	.byte	107
	.word	54
	.byte	0
	.byte	0
	.byte	0
	.byte	11
	.word	194
	.byte	12
	.word	.Linfo_string10
	.byte	8
	.byte	1
	.byte	3
	.byte	13
	.word	.Linfo_string8
	.word	66
	.byte	1
	.byte	4
	.byte	0
	.byte	13
	.word	.Linfo_string9
	.word	66
	.byte	1
	.byte	5
	.byte	4
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.text
.Lsec_end0:
	.section	.debug_aranges
	.word	28
	.half	2
	.word	.Lcu_begin0
	.byte	4
	.byte	0
	.skip	4,255
	.word	.Lfunc_begin0
	.word	.Lsec_end0-.Lfunc_begin0
	.word	0
	.word	0
	.section	.debug_macinfo
.Lcu_macro_begin0:
	.byte	3
	.byte	0
	.byte	1
	.byte	1
	.byte	2
	.ascii	"SCALE 3"
	.byte	0
	.byte	4
	.byte	1
	.byte	0
	.ascii	"__llvm__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__clang__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__clang_major__ 14"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__clang_minor__ 0"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__clang_patchlevel__ 6"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__clang_version__ \"14.0.6 \""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GNUC__ 4"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GNUC_MINOR__ 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GNUC_PATCHLEVEL__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GXX_ABI_VERSION 1002"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__ATOMIC_RELAXED 0"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__ATOMIC_CONSUME 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__ATOMIC_ACQUIRE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__ATOMIC_RELEASE 3"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__ATOMIC_ACQ_REL 4"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__ATOMIC_SEQ_CST 5"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__OPENCL_MEMORY_SCOPE_WORK_ITEM 0"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__OPENCL_MEMORY_SCOPE_WORK_GROUP 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__OPENCL_MEMORY_SCOPE_DEVICE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__OPENCL_MEMORY_SCOPE_ALL_SVM_DEVICES 3"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__OPENCL_MEMORY_SCOPE_SUB_GROUP 4"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__PRAGMA_REDEFINE_EXTNAME 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__VERSION__ \"Debian Clang 14.0.6\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__OBJC_BOOL_IS_BOOL 0"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CONSTANT_CFSTRINGS__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__clang_literal_encoding__ \"UTF-8\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__clang_wide_literal_encoding__ \"UTF-32\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__OPTIMIZE__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__ORDER_LITTLE_ENDIAN__ 1234"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__ORDER_BIG_ENDIAN__ 4321"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__ORDER_PDP_ENDIAN__ 3412"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__BYTE_ORDER__ __ORDER_BIG_ENDIAN__"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__BIG_ENDIAN__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"_ILP32 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__ILP32__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CHAR_BIT__ 8"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__BOOL_WIDTH__ 8"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SHRT_WIDTH__ 16"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LONG_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LLONG_WIDTH__ 64"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__BITINT_MAXWIDTH__ 128"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SCHAR_MAX__ 127"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SHRT_MAX__ 32767"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_MAX__ 2147483647"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LONG_MAX__ 2147483647L"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LONG_LONG_MAX__ 9223372036854775807LL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__WCHAR_MAX__ 2147483647"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__WCHAR_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__WINT_MAX__ 2147483647"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__WINT_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INTMAX_MAX__ 9223372036854775807LL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INTMAX_WIDTH__ 64"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZE_MAX__ 4294967295U"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZE_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTMAX_MAX__ 18446744073709551615ULL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTMAX_WIDTH__ 64"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__PTRDIFF_MAX__ 2147483647"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__PTRDIFF_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INTPTR_MAX__ 2147483647"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INTPTR_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTPTR_MAX__ 4294967295U"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTPTR_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_DOUBLE__ 8"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_FLOAT__ 4"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_INT__ 4"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_LONG__ 4"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_LONG_DOUBLE__ 8"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_LONG_LONG__ 8"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_POINTER__ 4"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_SHORT__ 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_PTRDIFF_T__ 4"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_SIZE_T__ 4"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_WCHAR_T__ 4"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZEOF_WINT_T__ 4"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INTMAX_TYPE__ long long int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INTMAX_FMTd__ \"lld\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INTMAX_FMTi__ \"lli\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INTMAX_C_SUFFIX__ LL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTMAX_TYPE__ long long unsigned int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTMAX_FMTo__ \"llo\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTMAX_FMTu__ \"llu\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTMAX_FMTx__ \"llx\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTMAX_FMTX__ \"llX\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTMAX_C_SUFFIX__ ULL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__PTRDIFF_TYPE__ int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__PTRDIFF_FMTd__ \"d\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__PTRDIFF_FMTi__ \"i\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INTPTR_TYPE__ int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INTPTR_FMTd__ \"d\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INTPTR_FMTi__ \"i\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZE_TYPE__ unsigned int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZE_FMTo__ \"o\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZE_FMTu__ \"u\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZE_FMTx__ \"x\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIZE_FMTX__ \"X\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__WCHAR_TYPE__ int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__WINT_TYPE__ int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIG_ATOMIC_MAX__ 2147483647"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__SIG_ATOMIC_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CHAR16_TYPE__ unsigned short"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CHAR32_TYPE__ unsigned int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTPTR_TYPE__ unsigned int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTPTR_FMTo__ \"o\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTPTR_FMTu__ \"u\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTPTR_FMTx__ \"x\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINTPTR_FMTX__ \"X\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_DENORM_MIN__ 1.40129846e-45F"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_HAS_DENORM__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_DIG__ 6"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_DECIMAL_DIG__ 9"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_EPSILON__ 1.19209290e-7F"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_HAS_INFINITY__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_HAS_QUIET_NAN__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_MANT_DIG__ 24"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_MAX_10_EXP__ 38"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_MAX_EXP__ 128"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_MAX__ 3.40282347e+38F"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_MIN_10_EXP__ (-37)"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_MIN_EXP__ (-125)"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_MIN__ 1.17549435e-38F"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_DENORM_MIN__ 4.9406564584124654e-324"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_HAS_DENORM__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_DIG__ 15"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_DECIMAL_DIG__ 17"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_EPSILON__ 2.2204460492503131e-16"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_HAS_INFINITY__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_HAS_QUIET_NAN__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_MANT_DIG__ 53"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_MAX_10_EXP__ 308"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_MAX_EXP__ 1024"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_MAX__ 1.7976931348623157e+308"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_MIN_10_EXP__ (-307)"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_MIN_EXP__ (-1021)"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DBL_MIN__ 2.2250738585072014e-308"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_DENORM_MIN__ 4.9406564584124654e-324L"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_HAS_DENORM__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_DIG__ 15"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_DECIMAL_DIG__ 17"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_EPSILON__ 2.2204460492503131e-16L"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_HAS_INFINITY__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_HAS_QUIET_NAN__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_MANT_DIG__ 53"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_MAX_10_EXP__ 308"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_MAX_EXP__ 1024"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_MAX__ 1.7976931348623157e+308L"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_MIN_10_EXP__ (-307)"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_MIN_EXP__ (-1021)"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__LDBL_MIN__ 2.2250738585072014e-308L"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__POINTER_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__BIGGEST_ALIGNMENT__ 8"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT8_TYPE__ signed char"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT8_FMTd__ \"hhd\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT8_FMTi__ \"hhi\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT8_C_SUFFIX__"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT16_TYPE__ short"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT16_FMTd__ \"hd\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT16_FMTi__ \"hi\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT16_C_SUFFIX__"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT32_TYPE__ int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT32_FMTd__ \"d\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT32_FMTi__ \"i\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT32_C_SUFFIX__"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT64_TYPE__ long long int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT64_FMTd__ \"lld\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT64_FMTi__ \"lli\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT64_C_SUFFIX__ LL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT8_TYPE__ unsigned char"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT8_FMTo__ \"hho\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT8_FMTu__ \"hhu\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT8_FMTx__ \"hhx\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT8_FMTX__ \"hhX\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT8_C_SUFFIX__"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT8_MAX__ 255"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT8_MAX__ 127"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT16_TYPE__ unsigned short"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT16_FMTo__ \"ho\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT16_FMTu__ \"hu\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT16_FMTx__ \"hx\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT16_FMTX__ \"hX\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT16_C_SUFFIX__"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT16_MAX__ 65535"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT16_MAX__ 32767"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT32_TYPE__ unsigned int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT32_FMTo__ \"o\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT32_FMTu__ \"u\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT32_FMTx__ \"x\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT32_FMTX__ \"X\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT32_C_SUFFIX__ U"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT32_MAX__ 4294967295U"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT32_MAX__ 2147483647"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT64_TYPE__ long long unsigned int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT64_FMTo__ \"llo\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT64_FMTu__ \"llu\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT64_FMTx__ \"llx\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT64_FMTX__ \"llX\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT64_C_SUFFIX__ ULL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT64_MAX__ 18446744073709551615ULL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT64_MAX__ 9223372036854775807LL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST8_TYPE__ signed char"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST8_MAX__ 127"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST8_WIDTH__ 8"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST8_FMTd__ \"hhd\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST8_FMTi__ \"hhi\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST8_TYPE__ unsigned char"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST8_MAX__ 255"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST8_FMTo__ \"hho\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST8_FMTu__ \"hhu\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST8_FMTx__ \"hhx\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST8_FMTX__ \"hhX\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST16_TYPE__ short"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST16_MAX__ 32767"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST16_WIDTH__ 16"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST16_FMTd__ \"hd\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST16_FMTi__ \"hi\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST16_TYPE__ unsigned short"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST16_MAX__ 65535"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST16_FMTo__ \"ho\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST16_FMTu__ \"hu\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST16_FMTx__ \"hx\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST16_FMTX__ \"hX\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST32_TYPE__ int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST32_MAX__ 2147483647"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST32_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST32_FMTd__ \"d\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST32_FMTi__ \"i\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST32_TYPE__ unsigned int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST32_MAX__ 4294967295U"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST32_FMTo__ \"o\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST32_FMTu__ \"u\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST32_FMTx__ \"x\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST32_FMTX__ \"X\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST64_TYPE__ long long int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST64_MAX__ 9223372036854775807LL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST64_WIDTH__ 64"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST64_FMTd__ \"lld\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_LEAST64_FMTi__ \"lli\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST64_TYPE__ long long unsigned int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST64_MAX__ 18446744073709551615ULL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST64_FMTo__ \"llo\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST64_FMTu__ \"llu\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST64_FMTx__ \"llx\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_LEAST64_FMTX__ \"llX\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST8_TYPE__ signed char"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST8_MAX__ 127"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST8_WIDTH__ 8"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST8_FMTd__ \"hhd\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST8_FMTi__ \"hhi\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST8_TYPE__ unsigned char"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST8_MAX__ 255"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST8_FMTo__ \"hho\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST8_FMTu__ \"hhu\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST8_FMTx__ \"hhx\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST8_FMTX__ \"hhX\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST16_TYPE__ short"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST16_MAX__ 32767"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST16_WIDTH__ 16"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST16_FMTd__ \"hd\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST16_FMTi__ \"hi\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST16_TYPE__ unsigned short"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST16_MAX__ 65535"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST16_FMTo__ \"ho\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST16_FMTu__ \"hu\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST16_FMTx__ \"hx\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST16_FMTX__ \"hX\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST32_TYPE__ int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST32_MAX__ 2147483647"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST32_WIDTH__ 32"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST32_FMTd__ \"d\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST32_FMTi__ \"i\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST32_TYPE__ unsigned int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST32_MAX__ 4294967295U"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST32_FMTo__ \"o\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST32_FMTu__ \"u\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST32_FMTx__ \"x\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST32_FMTX__ \"X\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST64_TYPE__ long long int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST64_MAX__ 9223372036854775807LL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST64_WIDTH__ 64"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST64_FMTd__ \"lld\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__INT_FAST64_FMTi__ \"lli\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST64_TYPE__ long long unsigned int"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST64_MAX__ 18446744073709551615ULL"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST64_FMTo__ \"llo\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST64_FMTu__ \"llu\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST64_FMTx__ \"llx\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__UINT_FAST64_FMTX__ \"llX\""
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__USER_LABEL_PREFIX__"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FINITE_MATH_ONLY__ 0"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GNUC_STDC_INLINE__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_ATOMIC_TEST_AND_SET_TRUEVAL 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CLANG_ATOMIC_BOOL_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CLANG_ATOMIC_CHAR_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CLANG_ATOMIC_CHAR16_T_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CLANG_ATOMIC_CHAR32_T_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CLANG_ATOMIC_WCHAR_T_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CLANG_ATOMIC_SHORT_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CLANG_ATOMIC_INT_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CLANG_ATOMIC_LONG_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CLANG_ATOMIC_LLONG_LOCK_FREE 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__CLANG_ATOMIC_POINTER_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_ATOMIC_BOOL_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_ATOMIC_CHAR_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_ATOMIC_CHAR16_T_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_ATOMIC_CHAR32_T_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_ATOMIC_WCHAR_T_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_ATOMIC_SHORT_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_ATOMIC_INT_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_ATOMIC_LONG_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_ATOMIC_LLONG_LOCK_FREE 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_ATOMIC_POINTER_LOCK_FREE 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_EVAL_METHOD__ 0"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__FLT_RADIX__ 2"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__DECIMAL_DIG__ __LDBL_DECIMAL_DIG__"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"sparc 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__sparc 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__sparc__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__REGISTER_PREFIX__"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__sparcv8 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__sparcv8__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__STDC__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__STDC_HOSTED__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__STDC_VERSION__ 201710L"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__STDC_UTF_16__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__STDC_UTF_32__ 1"
	.byte	0
	.byte	1
	.byte	0
	.ascii	"__GCC_HAVE_DWARF2_CFI_ASM 1"
	.byte	0
	.byte	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"dwarf-sample.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"scale"
.Linfo_string4:
	.asciz	"int"
.Linfo_string5:
	.asciz	"v"
.Linfo_string6:
	.asciz	"sum"
.Linfo_string7:
	.asciz	"p"
.Linfo_string8:
	.asciz	"x"
.Linfo_string9:
	.asciz	"y"
.Linfo_string10:
	.asciz	"point"
.Linfo_string11:
	.asciz	"n"
.Linfo_string12:
	.asciz	"i"
.Linfo_string13:
	.asciz	"total"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
