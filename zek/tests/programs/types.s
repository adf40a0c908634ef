	.text
	.file	"types.c"
	.file	1 "types.c"
	.p2align	2
	.type	add,@function
add:
.Lfunc_begin0:
	.loc	1 83 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp0:
	.loc	1 83 39 prologue_end
	ld [%fp+-4], %i0
	.loc	1 83 43 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 83 32
	ret
	restore %i0, %i1, %o0
.Ltmp1:
.Lfunc_end0:
	.size	add, .Lfunc_end0-add
	.cfi_endproc

	.p2align	2
	.type	sub,@function
sub:
.Lfunc_begin1:
	.loc	1 84 0 is_stmt 1
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp2:
	.loc	1 84 39 prologue_end
	ld [%fp+-4], %i0
	.loc	1 84 43 is_stmt 0
	ld [%fp+-8], %i1
	.loc	1 84 41
	sub %i0, %i1, %i0
	.loc	1 84 32
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	sub, .Lfunc_end1-sub
	.cfi_endproc

	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin2:
	.loc	1 92 0 is_stmt 1
	.cfi_startproc
	save %sp, -128, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %g0, [%fp+-4]
.Ltmp4:
	.loc	1 93 19 prologue_end
	sethi %hi(g_fn), %i0
	ld [%i0+%lo(g_fn)], %i0
	.loc	1 93 24 is_stmt 0
	sethi %hi(g), %i1
	ld [%i1+%lo(g)], %o0
	.loc	1 93 27
	sethi %hi(g_arr), %i1
	add %i1, %lo(g_arr), %i1
	.loc	1 93 19
	call %i0
	ld [%i1+12], %o1
	.loc	1 93 39
	st %o0, [%fp+-24]
	sethi %hi(g_fns), %i0
	add %i0, %lo(g_fns), %i0
	ld [%i0+4], %i0
	.loc	1 93 48
	sethi %hi(g_matrix), %i1
	add %i1, %lo(g_matrix), %i1
	ld [%i1+20], %o0
	.loc	1 93 39
	call %i0
	mov	7, %o1
	mov	%o0, %i0
	.loc	1 93 37
	ld [%fp+-24], %o0
	add %o0, %i0, %i2
	.loc	1 93 19
	sra %i2, 31, %i3
	.loc	1 93 13
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-16]
.Ltmp5:
	.loc	1 94 21 is_stmt 1
	sethi %hi(g_list), %i0
	add %i0, %lo(g_list), %i0
	.loc	1 94 8 is_stmt 0
	ba .LBB2_1
	st %i0, [%fp+-20]
.LBB2_1:
.Ltmp6:
	.loc	1 94 34
	ld [%fp+-20], %i0
.Ltmp7:
	.loc	1 94 3
	cmp %i0, 0
	be	.LBB2_4
	nop
	ba .LBB2_2
	nop
.LBB2_2:
.Ltmp8:
	.loc	1 95 12 is_stmt 1
	ld [%fp+-20], %i0
	.loc	1 95 15 is_stmt 0
	ld [%i0], %i3
	sra %i3, 31, %i1
	.loc	1 95 9
	ldd [%fp+-16], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 95 5
	ba .LBB2_3
	std %i0, [%fp+-16]
.LBB2_3:
	.loc	1 94 41 is_stmt 1
	ld [%fp+-20], %i0
	.loc	1 94 44 is_stmt 0
	ld [%i0+4], %i0
	.loc	1 94 3
	ba .LBB2_1
	st %i0, [%fp+-20]
.Ltmp9:
.LBB2_4:
	.loc	1 96 17 is_stmt 1
	sethi %hi(g_bits), %i0
	add %i0, %lo(g_bits), %i1
	lduh [%i0+%lo(g_bits)], %i2
	srl %i2, 13, %i0
	.loc	1 96 28 is_stmt 0
	sll %i2, 19, %i2
	sra %i2, 27, %i2
	.loc	1 96 19
	add %i0, %i2, %i0
	.loc	1 96 39
	lduh [%i1+4], %i1
	srl %i1, 4, %i1
	.loc	1 96 30
	add %i0, %i1, %i0
	.loc	1 96 43
	sethi %hi(g_color), %i1
	ld [%i1+%lo(g_color)], %i1
	.loc	1 96 41
	add %i0, %i1, %i0
	.loc	1 96 53
	sethi %hi(g_flags), %i1
	ld [%i1+%lo(g_flags)], %i1
	.loc	1 96 51
	add %i0, %i1, %i0
	.loc	1 96 63
	sethi %hi(g_union), %i1
	ldub [%i1+%lo(g_union)], %i1
	.loc	1 96 61
	add %i0, %i1, %i2
	.loc	1 96 7
	ldd [%fp+-16], %i4
	mov	%i5, %i1
	mov	%i4, %i0
	addcc %i1, %i2, %i2
	addxcc %i0, 0, %i3
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-16]
	.loc	1 97 10 is_stmt 1
	sethi %hi(g_string), %i0
	add %i0, %lo(g_string), %i0
	ldsb [%i0+1], %i0
	.loc	1 97 24 is_stmt 0
	sethi %hi(g_embedded), %i1
	add %i1, %lo(g_embedded), %i1
	ldsb [%i1+3], %i1
	.loc	1 97 22
	add %i0, %i1, %i0
	.loc	1 97 40
	sethi %hi(g_wide), %i1
	ld [%i1+%lo(g_wide)], %i1
	.loc	1 97 38
	add %i0, %i1, %i0
	.loc	1 97 71
	sethi %hi(g_shape), %i1
	add %i1, %lo(g_shape), %i1
	ld [%i1+16], %i1
	.loc	1 97 50
	add %i0, %i1, %i0
	.loc	1 97 75
	sethi %hi(g_cv), %i1
	ld [%i1+%lo(g_cv)], %i1
	.loc	1 97 73
	add %i0, %i1, %i2
	.loc	1 97 7
	ldd [%fp+-16], %i4
	mov	%i5, %i1
	mov	%i4, %i0
	addcc %i1, %i2, %i2
	addxcc %i0, 0, %i3
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-16]
	.loc	1 98 10 is_stmt 1
	sethi %hi(g_llong), %i0
	ldd [%i0+%lo(g_llong)], %i0
	mov	%i0, %o0
	mov	%i1, %o1
	sethi 976562, %i0
	or %i0, 512, %o3
	mov	%g0, %o2
	.loc	1 98 18 is_stmt 0
	call __divdi3
	st %o2, [%fp+-36]
	.loc	1 98 40
	sethi %hi(s_calls), %i0
	ld [%i0+%lo(s_calls)], %i1
	add %i1, 1, %i2
	st %i2, [%i0+%lo(s_calls)]
	.loc	1 98 33
	sra %i1, 31, %i0
	.loc	1 98 31
	addcc %o1, %i1, %i2
	addxcc %o0, %i0, %i0
	.loc	1 98 45
	sethi %hi(g_bss), %i1
	add %i1, %lo(g_bss), %i1
	ld [%i1+8], %i3
	sra %i3, 31, %i1
	.loc	1 98 43
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i0
	.loc	1 98 57
	sethi %hi(g_int_ptr), %i1
	ld [%i1+%lo(g_int_ptr)], %i1
	.loc	1 98 56
	ld [%i1], %i3
	sra %i3, 31, %i1
	.loc	1 98 54
	addcc %i2, %i3, %i3
	addxcc %i0, %i1, %i1
	.loc	1 98 7
	ldd [%fp+-16], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-16]
	.loc	1 99 16 is_stmt 1
	sethi %hi(g_char), %i0
	ldsb [%i0+%lo(g_char)], %i1
	.loc	1 99 14 is_stmt 0
	sethi %hi(g_volatile), %i0
	st %i1, [%i0+%lo(g_volatile)]
	.loc	1 100 11 is_stmt 1
	ldd [%fp+-16], %i2
	.loc	1 100 9 is_stmt 0
	sethi %hi(g_sum), %i0
	std %i2, [%i0+%lo(g_sum)]
	.loc	1 101 8 is_stmt 1
	ldd [%fp+-16], %i2
	mov	%i2, %i1
	mov	%i3, %i0
	xor %i0, 1452, %i0
	or %i0, %i1, %i1
	sethi %hi(.L.str.3), %i0
	add %i0, %lo(.L.str.3), %i0
	st %i0, [%fp+-32]
	sethi %hi(.L.str.2), %i0
	add %i0, %lo(.L.str.2), %i0
	cmp %i1, 0
	be	.LBB2_6
	st %i0, [%fp+-28]
	.loc	1 0 8 is_stmt 0
	ld [%fp+-32], %i0
	st %i0, [%fp+-28]
.LBB2_6:
	.loc	1 101 8
	ld [%fp+-36], %i0
	.loc	1 101 3
	call puts
	ld [%fp+-28], %o0
	.loc	1 102 3 is_stmt 1
	ret
	restore
.Ltmp10:
.Lfunc_end2:
	.size	main, .Lfunc_end2-main
	.cfi_endproc

	.type	g_char,@object
	.data
	.globl	g_char
g_char:
	.byte	65
	.size	g_char, 1

	.type	g_schar,@object
	.globl	g_schar
g_schar:
	.byte	251
	.size	g_schar, 1

	.type	g_uchar,@object
	.globl	g_uchar
g_uchar:
	.byte	200
	.size	g_uchar, 1

	.type	g_short,@object
	.globl	g_short
	.p2align	1
g_short:
	.half	64302
	.size	g_short, 2

	.type	g_ushort,@object
	.globl	g_ushort
	.p2align	1
g_ushort:
	.half	65535
	.size	g_ushort, 2

	.type	g,@object
	.globl	g
	.p2align	2
g:
	.word	42
	.size	g, 4

	.type	g_uint,@object
	.globl	g_uint
	.p2align	2
g_uint:
	.word	4000000000
	.size	g_uint, 4

	.type	g_long,@object
	.globl	g_long
	.p2align	2
g_long:
	.word	4294867296
	.size	g_long, 4

	.type	g_ulong,@object
	.globl	g_ulong
	.p2align	2
g_ulong:
	.word	3000000000
	.size	g_ulong, 4

	.type	g_llong,@object
	.globl	g_llong
	.p2align	3
g_llong:
	.word	4294967293
	.word	3884901888
	.size	g_llong, 8

	.type	g_ullong,@object
	.globl	g_ullong
	.p2align	3
g_ullong:
	.word	4190951585
	.word	3305635840
	.size	g_ullong, 8

	.type	g_bool,@object
	.globl	g_bool
g_bool:
	.byte	1
	.size	g_bool, 1

	.type	g_float,@object
	.globl	g_float
	.p2align	2
g_float:
	.word	0x3fc00000
	.size	g_float, 4

	.type	g_double,@object
	.globl	g_double
	.p2align	3
g_double:
	.word	3221356544
	.word	0
	.size	g_double, 8

	.type	g_ldouble,@object
	.globl	g_ldouble
	.p2align	3
g_ldouble:
	.word	1074331648
	.word	0
	.size	g_ldouble, 8

	.type	g_complex,@object
	.globl	g_complex
	.p2align	3
g_complex:
	.word	1072693248
	.word	0
	.word	1073741824
	.word	0
	.size	g_complex, 16

	.type	g_const,@object
	.section	.rodata,#alloc
	.globl	g_const
	.p2align	2
g_const:
	.word	7
	.size	g_const, 4

	.type	g_volatile,@object
	.data
	.globl	g_volatile
	.p2align	2
g_volatile:
	.word	8
	.size	g_volatile, 4

	.type	g_cv,@object
	.section	.rodata,#alloc
	.globl	g_cv
	.p2align	2
g_cv:
	.word	9
	.size	g_cv, 4

	.type	g_arr,@object
	.data
	.globl	g_arr
	.p2align	2
g_arr:
	.word	1
	.word	2
	.word	3
	.word	4
	.size	g_arr, 16

	.type	g_matrix,@object
	.globl	g_matrix
	.p2align	2
g_matrix:
	.word	1
	.word	2
	.word	3
	.word	4
	.word	5
	.word	6
	.size	g_matrix, 24

	.type	g_string,@object
	.globl	g_string
g_string:
	.asciz	"hello"
	.size	g_string, 6

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"world"
	.size	.L.str, 6

	.type	g_str_ptr,@object
	.data
	.globl	g_str_ptr
	.p2align	2
g_str_ptr:
	.word	.L.str
	.size	g_str_ptr, 4

	.type	g_embedded,@object
	.globl	g_embedded
g_embedded:
	.asciz	"ab\000cd\000\000"
	.size	g_embedded, 8

	.type	g_wide,@object
	.globl	g_wide
	.p2align	2
g_wide:
	.word	119
	.word	105
	.word	100
	.word	101
	.word	0
	.size	g_wide, 20

	.type	g_color,@object
	.globl	g_color
	.p2align	2
g_color:
	.word	5
	.size	g_color, 4

	.type	g_flags,@object
	.globl	g_flags
	.p2align	2
g_flags:
	.word	5
	.size	g_flags, 4

	.type	g_flags_unknown,@object
	.globl	g_flags_unknown
	.p2align	2
g_flags_unknown:
	.word	18
	.size	g_flags_unknown, 4

	.type	g_bits,@object
	.globl	g_bits
	.p2align	2
g_bits:
	.byte	189
	.byte	128
	.skip	2
	.byte	62
	.byte	128
	.skip	2
	.size	g_bits, 8

	.type	g_union,@object
	.globl	g_union
	.p2align	2
g_union:
	.word	1069547520
	.size	g_union, 4

	.type	.L.str.1,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.1:
	.asciz	"box"
	.size	.L.str.1, 4

	.type	g_shape,@object
	.data
	.globl	g_shape
	.p2align	2
g_shape:
	.word	.L.str.1
	.skip	8
	.word	3
	.word	4
	.word	7
	.size	g_shape, 24

	.type	g_list3,@object
	.globl	g_list3
	.p2align	2
g_list3:
	.word	3
	.word	0
	.size	g_list3, 8

	.type	g_list2,@object
	.globl	g_list2
	.p2align	2
g_list2:
	.word	2
	.word	g_list3
	.size	g_list2, 8

	.type	g_list,@object
	.globl	g_list
	.p2align	2
g_list:
	.word	1
	.word	g_list2
	.size	g_list, 8

	.type	g_fn,@object
	.globl	g_fn
	.p2align	2
g_fn:
	.word	add
	.size	g_fn, 4

	.type	g_fns,@object
	.globl	g_fns
	.p2align	2
g_fns:
	.word	add
	.word	sub
	.size	g_fns, 8

	.type	g_void_ptr,@object
	.globl	g_void_ptr
	.p2align	2
g_void_ptr:
	.word	g
	.size	g_void_ptr, 4

	.type	g_int_ptr,@object
	.globl	g_int_ptr
	.p2align	2
g_int_ptr:
	.word	g_arr+4
	.size	g_int_ptr, 4

	.type	g_int_pp,@object
	.globl	g_int_pp
	.p2align	2
g_int_pp:
	.word	g_int_ptr
	.size	g_int_pp, 4

	.type	s_calls,@object
	.p2align	2
s_calls:
	.word	1
	.size	s_calls, 4

	.type	g_bss,@object
	.section	.bss,#alloc,#write
	.globl	g_bss
	.p2align	2
g_bss:
	.skip	12
	.size	g_bss, 12

	.type	g_sum,@object
	.globl	g_sum
	.p2align	3
g_sum:
	.word	0
	.word	0
	.size	g_sum, 8

	.type	.L.str.2,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.2:
	.asciz	"types ok"
	.size	.L.str.2, 9

	.type	.L.str.3,@object
.L.str.3:
	.asciz	"types wrong"
	.size	.L.str.3, 12

	.type	g_origin,@object
	.section	.bss,#alloc,#write
	.globl	g_origin
	.p2align	2
g_origin:
	.skip	8
	.size	g_origin, 8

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
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	5
	.byte	53
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	6
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	7
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	8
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
	.byte	9
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	10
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
	.byte	11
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
	.byte	12
	.byte	40
	.byte	0
	.byte	3
	.byte	14
	.byte	28
	.byte	15
	.byte	0
	.byte	0
	.byte	13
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
	.byte	14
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
	.byte	15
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
	.byte	16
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
	.byte	17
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
	.byte	18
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
	.byte	19
	.byte	21
	.byte	1
	.byte	73
	.byte	19
	.byte	39
	.byte	25
	.byte	0
	.byte	0
	.byte	20
	.byte	5
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	21
	.byte	15
	.byte	0
	.byte	0
	.byte	0
	.byte	22
	.byte	52
	.byte	0
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	2
	.byte	24
	.byte	0
	.byte	0
	.byte	23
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
	.byte	24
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
	.byte	25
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
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	26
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
	.byte	27
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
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
	.word	.Lfunc_end2-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55

	.byte	1
	.byte	8
	.byte	5
	.byte	3
	.word	g_char
	.byte	3
	.word	.Linfo_string4
	.byte	6
	.byte	1
	.byte	2
	.word	.Linfo_string5
	.word	79

	.byte	1
	.byte	9
	.byte	5
	.byte	3
	.word	g_schar
	.byte	3
	.word	.Linfo_string6
	.byte	6
	.byte	1
	.byte	2
	.word	.Linfo_string7
	.word	103

	.byte	1
	.byte	10
	.byte	5
	.byte	3
	.word	g_uchar
	.byte	3
	.word	.Linfo_string8
	.byte	8
	.byte	1
	.byte	2
	.word	.Linfo_string9
	.word	127

	.byte	1
	.byte	11
	.byte	5
	.byte	3
	.word	g_short
	.byte	3
	.word	.Linfo_string10
	.byte	5
	.byte	2
	.byte	2
	.word	.Linfo_string11
	.word	151

	.byte	1
	.byte	12
	.byte	5
	.byte	3
	.word	g_ushort
	.byte	3
	.word	.Linfo_string12
	.byte	7
	.byte	2
	.byte	2
	.word	.Linfo_string13
	.word	175

	.byte	1
	.byte	13
	.byte	5
	.byte	3
	.word	g
	.byte	3
	.word	.Linfo_string14
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string15
	.word	199

	.byte	1
	.byte	14
	.byte	5
	.byte	3
	.word	g_uint
	.byte	3
	.word	.Linfo_string16
	.byte	7
	.byte	4
	.byte	2
	.word	.Linfo_string17
	.word	223

	.byte	1
	.byte	15
	.byte	5
	.byte	3
	.word	g_long
	.byte	3
	.word	.Linfo_string18
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string19
	.word	247

	.byte	1
	.byte	16
	.byte	5
	.byte	3
	.word	g_ulong
	.byte	3
	.word	.Linfo_string20
	.byte	7
	.byte	4
	.byte	2
	.word	.Linfo_string21
	.word	271

	.byte	1
	.byte	17
	.byte	5
	.byte	3
	.word	g_llong
	.byte	3
	.word	.Linfo_string22
	.byte	5
	.byte	8
	.byte	2
	.word	.Linfo_string23
	.word	295

	.byte	1
	.byte	18
	.byte	5
	.byte	3
	.word	g_ullong
	.byte	3
	.word	.Linfo_string24
	.byte	7
	.byte	8
	.byte	2
	.word	.Linfo_string25
	.word	319

	.byte	1
	.byte	19
	.byte	5
	.byte	3
	.word	g_bool
	.byte	3
	.word	.Linfo_string26
	.byte	2
	.byte	1
	.byte	2
	.word	.Linfo_string27
	.word	343

	.byte	1
	.byte	20
	.byte	5
	.byte	3
	.word	g_float
	.byte	3
	.word	.Linfo_string28
	.byte	4
	.byte	4
	.byte	2
	.word	.Linfo_string29
	.word	367

	.byte	1
	.byte	21
	.byte	5
	.byte	3
	.word	g_double
	.byte	3
	.word	.Linfo_string30
	.byte	4
	.byte	8
	.byte	2
	.word	.Linfo_string31
	.word	391

	.byte	1
	.byte	22
	.byte	5
	.byte	3
	.word	g_ldouble
	.byte	3
	.word	.Linfo_string32
	.byte	4
	.byte	8
	.byte	2
	.word	.Linfo_string33
	.word	415

	.byte	1
	.byte	23
	.byte	5
	.byte	3
	.word	g_complex
	.byte	3
	.word	.Linfo_string34
	.byte	3
	.byte	16
	.byte	2
	.word	.Linfo_string35
	.word	439

	.byte	1
	.byte	25
	.byte	5
	.byte	3
	.word	g_const
	.byte	4
	.word	175
	.byte	2
	.word	.Linfo_string36
	.word	461

	.byte	1
	.byte	26
	.byte	5
	.byte	3
	.word	g_volatile
	.byte	5
	.word	175
	.byte	2
	.word	.Linfo_string37
	.word	483

	.byte	1
	.byte	27
	.byte	5
	.byte	3
	.word	g_cv
	.byte	4
	.word	488
	.byte	5
	.word	199
	.byte	2
	.word	.Linfo_string38
	.word	510

	.byte	1
	.byte	29
	.byte	5
	.byte	3
	.word	g_arr
	.byte	6
	.word	175
	.byte	7
	.word	522
	.byte	4
	.byte	0
	.byte	8
	.word	.Linfo_string39
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string40
	.word	546

	.byte	1
	.byte	30
	.byte	5
	.byte	3
	.word	g_matrix
	.byte	6
	.word	175
	.byte	7
	.word	522
	.byte	2
	.byte	7
	.word	522
	.byte	3
	.byte	0
	.byte	2
	.word	.Linfo_string41
	.word	581

	.byte	1
	.byte	31
	.byte	5
	.byte	3
	.word	g_string
	.byte	6
	.word	55
	.byte	7
	.word	522
	.byte	6
	.byte	0
	.byte	2
	.word	.Linfo_string42
	.word	610

	.byte	1
	.byte	32
	.byte	5
	.byte	3
	.word	g_str_ptr
	.byte	9
	.word	615
	.byte	4
	.word	55
	.byte	2
	.word	.Linfo_string43
	.word	637

	.byte	1
	.byte	33
	.byte	5
	.byte	3
	.word	g_embedded
	.byte	6
	.word	55
	.byte	7
	.word	522
	.byte	8
	.byte	0
	.byte	2
	.word	.Linfo_string44
	.word	666

	.byte	1
	.byte	34
	.byte	5
	.byte	3
	.word	g_wide
	.byte	6
	.word	678
	.byte	7
	.word	522
	.byte	5
	.byte	0
	.byte	10
	.word	175
	.word	.Linfo_string45
	.byte	1
	.byte	6
	.byte	2
	.word	.Linfo_string46
	.word	706

	.byte	1
	.byte	39
	.byte	5
	.byte	3
	.word	g_color
	.byte	11
	.word	199
	.word	.Linfo_string50
	.byte	4
	.byte	1
	.byte	38
	.byte	12
	.word	.Linfo_string47
	.byte	0
	.byte	12
	.word	.Linfo_string48
	.byte	5
	.byte	12
	.word	.Linfo_string49
	.byte	6
	.byte	0
	.byte	2
	.word	.Linfo_string51
	.word	754

	.byte	1
	.byte	41
	.byte	5
	.byte	3
	.word	g_flags
	.byte	11
	.word	199
	.word	.Linfo_string55
	.byte	4
	.byte	1
	.byte	40
	.byte	12
	.word	.Linfo_string52
	.byte	1
	.byte	12
	.word	.Linfo_string53
	.byte	2
	.byte	12
	.word	.Linfo_string54
	.byte	4
	.byte	0
	.byte	2
	.word	.Linfo_string56
	.word	754

	.byte	1
	.byte	42
	.byte	5
	.byte	3
	.word	g_flags_unknown
	.byte	2
	.word	.Linfo_string57
	.word	819

	.byte	1
	.byte	51
	.byte	5
	.byte	3
	.word	g_bits
	.byte	13
	.word	.Linfo_string62
	.byte	8
	.byte	1
	.byte	44
	.byte	14
	.word	.Linfo_string58
	.word	199
	.byte	1
	.byte	45
	.byte	4
	.byte	3
	.byte	0
	.byte	0
	.byte	14
	.word	.Linfo_string59
	.word	175
	.byte	1
	.byte	46
	.byte	4
	.byte	5
	.byte	3
	.byte	0
	.byte	14
	.word	.Linfo_string60
	.word	199
	.byte	1
	.byte	47
	.byte	4
	.byte	1
	.byte	8
	.byte	0
	.byte	14
	.word	.Linfo_string61
	.word	199
	.byte	1
	.byte	49
	.byte	4
	.byte	12
	.byte	0
	.byte	4
	.byte	0
	.byte	2
	.word	.Linfo_string63
	.word	905

	.byte	1
	.byte	58
	.byte	5
	.byte	3
	.word	g_union
	.byte	15
	.word	.Linfo_string67
	.byte	4
	.byte	1
	.byte	53
	.byte	16
	.word	.Linfo_string64
	.word	175
	.byte	1
	.byte	54
	.byte	0
	.byte	16
	.word	.Linfo_string65
	.word	343
	.byte	1
	.byte	55
	.byte	0
	.byte	16
	.word	.Linfo_string66
	.word	950
	.byte	1
	.byte	56
	.byte	0
	.byte	0
	.byte	6
	.word	103
	.byte	7
	.word	522
	.byte	4
	.byte	0
	.byte	2
	.word	.Linfo_string68
	.word	979

	.byte	1
	.byte	73
	.byte	5
	.byte	3
	.word	g_shape
	.byte	13
	.word	.Linfo_string76
	.byte	24
	.byte	1
	.byte	65
	.byte	16
	.word	.Linfo_string69
	.word	610
	.byte	1
	.byte	66
	.byte	0
	.byte	16
	.word	.Linfo_string70
	.word	1049
	.byte	1
	.byte	67
	.byte	4
	.byte	17
	.word	1019
	.byte	1
	.byte	68
	.byte	20
	.byte	18
	.byte	4
	.byte	1
	.byte	68
	.byte	16
	.word	.Linfo_string74
	.word	175
	.byte	1
	.byte	69
	.byte	0
	.byte	16
	.word	.Linfo_string75
	.word	343
	.byte	1
	.byte	70
	.byte	0
	.byte	0
	.byte	0
	.byte	6
	.word	1061
	.byte	7
	.word	522
	.byte	2
	.byte	0
	.byte	13
	.word	.Linfo_string73
	.byte	8
	.byte	1
	.byte	60
	.byte	16
	.word	.Linfo_string71
	.word	175
	.byte	1
	.byte	61
	.byte	0
	.byte	16
	.word	.Linfo_string72
	.word	175
	.byte	1
	.byte	61
	.byte	4
	.byte	0
	.byte	2
	.word	.Linfo_string77
	.word	1111

	.byte	1
	.byte	79
	.byte	5
	.byte	3
	.word	g_list3
	.byte	13
	.word	.Linfo_string80
	.byte	8
	.byte	1
	.byte	75
	.byte	16
	.word	.Linfo_string78
	.word	175
	.byte	1
	.byte	76
	.byte	0
	.byte	16
	.word	.Linfo_string79
	.word	1144
	.byte	1
	.byte	77
	.byte	4
	.byte	0
	.byte	9
	.word	1111
	.byte	2
	.word	.Linfo_string81
	.word	1111

	.byte	1
	.byte	80
	.byte	5
	.byte	3
	.word	g_list2
	.byte	2
	.word	.Linfo_string82
	.word	1111

	.byte	1
	.byte	81
	.byte	5
	.byte	3
	.word	g_list
	.byte	2
	.word	.Linfo_string83
	.word	1200

	.byte	1
	.byte	85
	.byte	5
	.byte	3
	.word	g_fn
	.byte	9
	.word	1205
	.byte	19
	.word	175

	.byte	20
	.word	175
	.byte	20
	.word	175
	.byte	0
	.byte	2
	.word	.Linfo_string84
	.word	1238

	.byte	1
	.byte	86
	.byte	5
	.byte	3
	.word	g_fns
	.byte	6
	.word	1200
	.byte	7
	.word	522
	.byte	2
	.byte	0
	.byte	2
	.word	.Linfo_string85
	.word	1267

	.byte	1
	.byte	87
	.byte	5
	.byte	3
	.word	g_void_ptr
	.byte	21
	.byte	2
	.word	.Linfo_string86
	.word	1285

	.byte	1
	.byte	88
	.byte	5
	.byte	3
	.word	g_int_ptr
	.byte	9
	.word	175
	.byte	2
	.word	.Linfo_string87
	.word	1307

	.byte	1
	.byte	89
	.byte	5
	.byte	3
	.word	g_int_pp
	.byte	9
	.word	1285
	.byte	2
	.word	.Linfo_string88
	.word	1329

	.byte	1
	.byte	35
	.byte	5
	.byte	3
	.word	g_bss
	.byte	6
	.word	175
	.byte	7
	.word	522
	.byte	3
	.byte	0
	.byte	2
	.word	.Linfo_string89
	.word	1358

	.byte	1
	.byte	64
	.byte	5
	.byte	3
	.word	g_origin
	.byte	10
	.word	1061
	.word	.Linfo_string90
	.byte	1
	.byte	63
	.byte	2
	.word	.Linfo_string91
	.word	271

	.byte	1
	.byte	90
	.byte	5
	.byte	3
	.word	g_sum
	.byte	22
	.word	.Linfo_string92
	.word	175
	.byte	1
	.byte	36
	.byte	5
	.byte	3
	.word	s_calls
	.byte	23
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string93
	.byte	1
	.byte	83

	.word	175
	.byte	24
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string58
	.byte	1
	.byte	83
	.word	175
	.byte	24
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string59
	.byte	1
	.byte	83
	.word	175
	.byte	0
	.byte	23
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string94
	.byte	1
	.byte	84

	.word	175
	.byte	24
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string58
	.byte	1
	.byte	84
	.word	175
	.byte	24
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string59
	.byte	1
	.byte	84
	.word	175
	.byte	0
	.byte	25
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string95
	.byte	1
	.byte	92

	.word	175

	.byte	26
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string96
	.byte	1
	.byte	93
	.word	271
	.byte	27
	.word	.Ltmp5
	.word	.Ltmp9-.Ltmp5
	.byte	26
	.byte	2
	.byte	145
	.byte	108
	.word	.Linfo_string97
	.byte	1
	.byte	94
	.word	1144
	.byte	0
	.byte	0
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"types.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"g_char"
.Linfo_string4:
	.asciz	"char"
.Linfo_string5:
	.asciz	"g_schar"
.Linfo_string6:
	.asciz	"signed char"
.Linfo_string7:
	.asciz	"g_uchar"
.Linfo_string8:
	.asciz	"unsigned char"
.Linfo_string9:
	.asciz	"g_short"
.Linfo_string10:
	.asciz	"short"
.Linfo_string11:
	.asciz	"g_ushort"
.Linfo_string12:
	.asciz	"unsigned short"
.Linfo_string13:
	.asciz	"g"
.Linfo_string14:
	.asciz	"int"
.Linfo_string15:
	.asciz	"g_uint"
.Linfo_string16:
	.asciz	"unsigned int"
.Linfo_string17:
	.asciz	"g_long"
.Linfo_string18:
	.asciz	"long"
.Linfo_string19:
	.asciz	"g_ulong"
.Linfo_string20:
	.asciz	"unsigned long"
.Linfo_string21:
	.asciz	"g_llong"
.Linfo_string22:
	.asciz	"long long"
.Linfo_string23:
	.asciz	"g_ullong"
.Linfo_string24:
	.asciz	"unsigned long long"
.Linfo_string25:
	.asciz	"g_bool"
.Linfo_string26:
	.asciz	"_Bool"
.Linfo_string27:
	.asciz	"g_float"
.Linfo_string28:
	.asciz	"float"
.Linfo_string29:
	.asciz	"g_double"
.Linfo_string30:
	.asciz	"double"
.Linfo_string31:
	.asciz	"g_ldouble"
.Linfo_string32:
	.asciz	"long double"
.Linfo_string33:
	.asciz	"g_complex"
.Linfo_string34:
	.asciz	"complex"
.Linfo_string35:
	.asciz	"g_const"
.Linfo_string36:
	.asciz	"g_volatile"
.Linfo_string37:
	.asciz	"g_cv"
.Linfo_string38:
	.asciz	"g_arr"
.Linfo_string39:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string40:
	.asciz	"g_matrix"
.Linfo_string41:
	.asciz	"g_string"
.Linfo_string42:
	.asciz	"g_str_ptr"
.Linfo_string43:
	.asciz	"g_embedded"
.Linfo_string44:
	.asciz	"g_wide"
.Linfo_string45:
	.asciz	"wchar_t"
.Linfo_string46:
	.asciz	"g_color"
.Linfo_string47:
	.asciz	"RED"
.Linfo_string48:
	.asciz	"GREEN"
.Linfo_string49:
	.asciz	"BLUE"
.Linfo_string50:
	.asciz	"color"
.Linfo_string51:
	.asciz	"g_flags"
.Linfo_string52:
	.asciz	"FLAG_A"
.Linfo_string53:
	.asciz	"FLAG_B"
.Linfo_string54:
	.asciz	"FLAG_C"
.Linfo_string55:
	.asciz	"flags"
.Linfo_string56:
	.asciz	"g_flags_unknown"
.Linfo_string57:
	.asciz	"g_bits"
.Linfo_string58:
	.asciz	"a"
.Linfo_string59:
	.asciz	"b"
.Linfo_string60:
	.asciz	"c"
.Linfo_string61:
	.asciz	"d"
.Linfo_string62:
	.asciz	"bits"
.Linfo_string63:
	.asciz	"g_union"
.Linfo_string64:
	.asciz	"i"
.Linfo_string65:
	.asciz	"f"
.Linfo_string66:
	.asciz	"bytes"
.Linfo_string67:
	.asciz	"number"
.Linfo_string68:
	.asciz	"g_shape"
.Linfo_string69:
	.asciz	"name"
.Linfo_string70:
	.asciz	"corners"
.Linfo_string71:
	.asciz	"x"
.Linfo_string72:
	.asciz	"y"
.Linfo_string73:
	.asciz	"point"
.Linfo_string74:
	.asciz	"radius"
.Linfo_string75:
	.asciz	"side"
.Linfo_string76:
	.asciz	"shape"
.Linfo_string77:
	.asciz	"g_list3"
.Linfo_string78:
	.asciz	"value"
.Linfo_string79:
	.asciz	"next"
.Linfo_string80:
	.asciz	"node"
.Linfo_string81:
	.asciz	"g_list2"
.Linfo_string82:
	.asciz	"g_list"
.Linfo_string83:
	.asciz	"g_fn"
.Linfo_string84:
	.asciz	"g_fns"
.Linfo_string85:
	.asciz	"g_void_ptr"
.Linfo_string86:
	.asciz	"g_int_ptr"
.Linfo_string87:
	.asciz	"g_int_pp"
.Linfo_string88:
	.asciz	"g_bss"
.Linfo_string89:
	.asciz	"g_origin"
.Linfo_string90:
	.asciz	"point_t"
.Linfo_string91:
	.asciz	"g_sum"
.Linfo_string92:
	.asciz	"s_calls"
.Linfo_string93:
	.asciz	"add"
.Linfo_string94:
	.asciz	"sub"
.Linfo_string95:
	.asciz	"main"
.Linfo_string96:
	.asciz	"sum"
.Linfo_string97:
	.asciz	"n"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
