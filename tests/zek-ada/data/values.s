! Ada values for printing: integers, arrays with default and other lower
! bounds, a string with a newline and a double quote, enumerations (one of
! character literals), a record, and a floating value with an integral value.
! Written by tests/zek-ada/make_fixtures.py; edit the script, not this file.
	.section ".text"
	.align 4
	.global main
	.type main, @function
main:
	retl
	 nop
	.size main, .-main
	.global _ada_main
	.type _ada_main, @function
_ada_main:
	retl
	 nop
.Lmain_end:
	.size _ada_main, .-_ada_main
	.section ".data"
	.align 4
	.global pck__x
	.type pck__x, @object
pck__x:
	.word 42
	.size pck__x, .-pck__x
	.align 4
	.global pck__Big
	.type pck__Big, @object
pck__Big:
	.word 5
	.size pck__Big, .-pck__Big
	.align 4
	.global pck__packed_rec
	.type pck__packed_rec, @object
pck__packed_rec:
	.word 5
	.size pck__packed_rec, .-pck__packed_rec
	.align 4
	.global pck__fx
	.type pck__fx, @object
pck__fx:
	.word 40
	.size pck__fx, .-pck__fx
	.align 4
	.global pck__fs
	.type pck__fs, @object
pck__fs:
	.half 25
	.size pck__fs, .-pck__fs
	.align 4
	.global pck__b
	.type pck__b, @object
pck__b:
	.byte 200
	.size pck__b, .-pck__b
	.align 4
	.global pck__s
	.type pck__s, @object
pck__s:
	.word 3
	.size pck__s, .-pck__s
	.align 4
	.global pck__n
	.type pck__n, @object
pck__n:
	.word -4
	.size pck__n, .-pck__n
	.align 4
	.global pck__arr0
	.type pck__arr0, @object
pck__arr0:
	.word 1, 2, 3
	.size pck__arr0, .-pck__arr0
	.align 4
	.global pck__arr1
	.type pck__arr1, @object
pck__arr1:
	.word 1, 2, 3
	.size pck__arr1, .-pck__arr1
	.align 4
	.global pck__str
	.type pck__str, @object
pck__str:
	.byte 0x61, 0x62, 0x0a, 0x22, 0x63
	.size pck__str, .-pck__str
	.align 4
	.global pck__c
	.type pck__c, @object
pck__c:
	.byte 1
	.size pck__c, .-pck__c
	.align 4
	.global pck__l
	.type pck__l, @object
pck__l:
	.byte 1
	.size pck__l, .-pck__l
	.align 4
	.global pck__r
	.type pck__r, @object
pck__r:
	.word 7
	.byte 2, 0, 0, 0
	.size pck__r, .-pck__r
	.align 4
	.global pck__f
	.type pck__f, @object
pck__f:
	.word 0x40080000, 0
	.size pck__f, .-pck__f
	.align 4
	.global pck__fp_data
	.type pck__fp_data, @object
pck__fp_data:
	.word 10, 20, 30
	.size pck__fp_data, .-pck__fp_data
	.align 4
	.global pck__fp_bounds
	.type pck__fp_bounds, @object
pck__fp_bounds:
	.word 2, 4
	.size pck__fp_bounds, .-pck__fp_bounds
	.align 4
	.global pck__fp
	.type pck__fp, @object
pck__fp:
	.word pck__fp_data, pck__fp_bounds
	.size pck__fp, .-pck__fp
	.align 4
	.global pck__nfp
	.type pck__nfp, @object
pck__nfp:
	.word 0, 0
	.size pck__nfp, .-pck__nfp
	.align 4
	.global pck__hfp_bounds
	.type pck__hfp_bounds, @object
pck__hfp_bounds:
	.word 0, 0x7fffffff
	.size pck__hfp_bounds, .-pck__hfp_bounds
	.align 4
	.global pck__hfp
	.type pck__hfp, @object
pck__hfp:
	.word pck__fp_data, pck__hfp_bounds
	.size pck__hfp, .-pck__hfp
	.align 4
	.global pck__dfp_bounds
	.type pck__dfp_bounds, @object
pck__dfp_bounds:
	.word 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
	.size pck__dfp_bounds, .-pck__dfp_bounds
	.align 4
	.global pck__dfp
	.type pck__dfp, @object
pck__dfp:
	.word pck__fp_data, pck__dfp_bounds
	.size pck__dfp, .-pck__dfp
	.align 4
	.global pck__tp_bounds
	.type pck__tp_bounds, @object
pck__tp_bounds:
	.word 3, 5
	.word 7, 8, 9
	.size pck__tp_bounds, .-pck__tp_bounds
	.align 4
	.global pck__tp
	.type pck__tp, @object
pck__tp:
	.word pck__tp_bounds + 8
	.size pck__tp, .-pck__tp
	.align 4
	.global pck__ntp
	.type pck__ntp, @object
pck__ntp:
	.word 0
	.size pck__ntp, .-pck__ntp
	.align 4
	.global pck__xa
	.type pck__xa, @object
pck__xa:
	.word 5, 6, 7
	.size pck__xa, .-pck__xa
	.align 4
	.global pck__ya
	.type pck__ya, @object
pck__ya:
	.word 5, 6, 7
	.size pck__ya, .-pck__ya
	.align 4
	.global pck__va
	.type pck__va, @object
pck__va:
	.word 1, 11
	.size pck__va, .-pck__va
	.align 4
	.global pck__vb
	.type pck__vb, @object
pck__vb:
	.word 4, 44
	.size pck__vb, .-pck__vb
	.align 4
	.global pck__vc
	.type pck__vc, @object
pck__vc:
	.word 9, 99
	.size pck__vc, .-pck__vc
	.align 4
	.global pck__na
	.type pck__na, @object
pck__na:
	.word -3, 33
	.size pck__na, .-pck__na
	.align 4
	.global pck__nb
	.type pck__nb, @object
pck__nb:
	.word 2, 22
	.size pck__nb, .-pck__nb
	.align 4
	.global __velk_ada_main_program_name
	.type __velk_ada_main_program_name, @object
__velk_ada_main_program_name:
	.asciz "_ada_main"
	.size __velk_ada_main_program_name, .-__velk_ada_main_program_name
	.align 4
	.global pck__xr
	.type pck__xr, @object
pck__xr:
	.word 1, 2
	.size pck__xr, .-pck__xr
	.align 4
	.global pck__bits_rec
	.type pck__bits_rec, @object
pck__bits_rec:
	.byte 0x53, 0xfc, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x70
	.byte 0, 0, 0
	.size pck__bits_rec, .-pck__bits_rec
	.align 4
	.global pck__cell_rec
	.type pck__cell_rec, @object
pck__cell_rec:
	.word 9
	.size pck__cell_rec, .-pck__cell_rec
	.align 4
	.global pck__tp2
	.type pck__tp2, @object
pck__tp2:
	.word pck__tp_bounds + 8
	.size pck__tp2, .-pck__tp2
	.align 4
	.global pck__efp_bounds
	.type pck__efp_bounds, @object
pck__efp_bounds:
	.word 5, 2
	.size pck__efp_bounds, .-pck__efp_bounds
	.align 4
	.global pck__efp
	.type pck__efp, @object
pck__efp:
	.word pck__fp_data, pck__efp_bounds
	.size pck__efp, .-pck__efp
	.align 4
	.global pck__selfp
	.type pck__selfp, @object
pck__selfp:
	.word pck__selfp
	.size pck__selfp, .-pck__selfp
	.align 4
	.global pck__bfp
	.type pck__bfp, @object
pck__bfp:
	.word pck__x, pck__fp_bounds
	.size pck__bfp, .-pck__bfp
	.align 4
	.global pck__zfp
	.type pck__zfp, @object
pck__zfp:
	.word pck__fp_data, pck__fp_bounds
	.size pck__zfp, .-pck__zfp
	.align 4
	.global pck__ap
	.type pck__ap, @object
pck__ap:
	.word pck__fp_data, pck__fp_bounds
	.size pck__ap, .-pck__ap
	.align 4
	.global pck__pa
	.type pck__pa, @object
pck__pa:
	.word pck__arr1
	.size pck__pa, .-pck__pa
	.align 4
	.global pck__ranked
	.type pck__ranked, @object
pck__ranked:
	.word 10, 20, 30
	.size pck__ranked, .-pck__ranked
	.align 4
	.global pck__pranked
	.type pck__pranked, @object
pck__pranked:
	.word pck__ranked
	.size pck__pranked, .-pck__pranked
	.align 4
	.global pck__packed_bad
	.type pck__packed_bad, @object
pck__packed_bad:
	.word 5
	.size pck__packed_bad, .-pck__packed_bad
	.align 4
	.global pck__far
	.type pck__far, @object
pck__far:
	.word 7
	.size pck__far, .-pck__far
	.section .debug_abbrev
	.byte	1, 17, 1
	.byte	37, 8
	.byte	19, 5
	.byte	3, 8
	.byte	17, 1
	.byte	18, 6
	.byte	0, 0
	.byte	2, 36, 0
	.byte	3, 8
	.byte	11, 11
	.byte	62, 11
	.byte	0, 0
	.byte	3, 1, 1
	.byte	3, 8
	.byte	73, 19
	.byte	0, 0
	.byte	4, 33, 0
	.byte	73, 19
	.byte	34, 13
	.byte	47, 13
	.byte	0, 0
	.byte	5, 4, 1
	.byte	3, 8
	.byte	11, 11
	.byte	0, 0
	.byte	6, 40, 0
	.byte	3, 8
	.byte	28, 13
	.byte	0, 0
	.byte	7, 19, 1
	.byte	3, 8
	.byte	11, 11
	.byte	0, 0
	.byte	8, 13, 0
	.byte	3, 8
	.byte	73, 19
	.byte	56, 11
	.byte	0, 0
	.byte	9, 13, 0
	.byte	3, 8
	.byte	73, 19
	.byte	13, 11
	.byte	107, 5
	.byte	0, 0
	.byte	10, 15, 0
	.byte	11, 11
	.byte	73, 19
	.byte	0, 0
	.byte	11, 33, 0
	.byte	3, 8
	.byte	73, 19
	.byte	34, 13
	.byte	47, 13
	.byte	0, 0
	.byte	12, 33, 0
	.byte	73, 19
	.byte	34, 13
	.byte	0, 0
	.byte	13, 19, 0
	.byte	3, 8
	.byte	11, 11
	.byte	0, 0
	.byte	14, 22, 0
	.byte	3, 8
	.byte	73, 19
	.byte	0, 0
	.byte	15, 23, 1
	.byte	3, 8
	.byte	11, 11
	.byte	0, 0
	.byte	16, 19, 1
	.byte	3, 8
	.byte	11, 11
	.byte	130, 70, 19
	.byte	0, 0
	.byte	17, 1, 1
	.byte	73, 19
	.byte	0, 0
	.byte	18, 52, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
	.byte	63, 25
	.byte	0, 0
	.byte	19, 46, 0
	.byte	3, 8
	.byte	17, 1
	.byte	18, 6
	.byte	63, 25
	.byte	0, 0
	.byte	20, 36, 0
	.byte	11, 11
	.byte	62, 11
	.byte	0, 0
	.byte	21, 16, 0
	.byte	11, 11
	.byte	73, 19
	.byte	0, 0
	.byte	0
	.section .debug_info
.Lcu_begin:
	.word	.Linfo_end-.Linfo_start
.Linfo_start:
	.half	4
	.word	.debug_abbrev
	.byte	4
.Ldie_cu:
	.byte	1
	.asciz	"hand-written"
	.half	13
	.asciz	"pck.adb"
	.word	_ada_main
	.word	.Lmain_end-_ada_main
.Ldie_integer:
	.byte	2
	.asciz	"integer"
	.byte	4
	.byte	5
.Ldie_character:
	.byte	2
	.asciz	"character"
	.byte	1
	.byte	8
.Ldie_long_float:
	.byte	2
	.asciz	"long_float"
	.byte	8
	.byte	4
.Ldie_arr0:
	.byte	3
	.asciz	"pck__arr0_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_arr0_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	2
	.byte	0
.Ldie_arr1:
	.byte	3
	.asciz	"pck__arr1_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_arr1_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	3
	.byte	0
.Ldie_str:
	.byte	3
	.asciz	"pck__str_t"
	.word	.Ldie_character-.Lcu_begin
.Ldie_str_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	5
	.byte	0
.Ldie_color:
	.byte	5
	.asciz	"pck__color"
	.byte	1
.Ldie_red:
	.byte	6
	.asciz	"pck__red"
	.byte	0
.Ldie_green:
	.byte	6
	.asciz	"pck__green"
	.byte	1
.Ldie_blue:
	.byte	6
	.asciz	"pck__blue"
	.byte	2
	.byte	0
.Ldie_letter:
	.byte	5
	.asciz	"pck__letter"
	.byte	1
.Ldie_qa:
	.byte	6
	.asciz	"QU41"
	.byte	0
.Ldie_qb:
	.byte	6
	.asciz	"QU42"
	.byte	1
	.byte	0
.Ldie_rec:
	.byte	7
	.asciz	"pck__rec"
	.byte	8
.Ldie_rec_a:
	.byte	8
	.asciz	"a"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_rec_b:
	.byte	8
	.asciz	"b"
	.word	.Ldie_color-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_packed:
	.byte	7
	.asciz	"pck__packed"
	.byte	4
.Ldie_packed_f:
	.byte	9
	.asciz	"f"
	.word	.Ldie_integer-.Lcu_begin
	.byte	3
	.half	29
.Ldie_packed_g:
	.byte	9
	.asciz	"g"
	.word	.Ldie_integer-.Lcu_begin
	.byte	3
	.half	4000
	.byte	0
.Ldie_fx:
	.byte	2
	.asciz	"pck__fx___XF_1_10_1_16"
	.byte	4
	.byte	5
.Ldie_fs:
	.byte	2
	.asciz	"pck__fs___XF_1_10"
	.byte	2
	.byte	5
.Ldie_small:
	.byte	2
	.asciz	"pck__small___XDLU_1__10"
	.byte	4
	.byte	5
.Ldie_neg:
	.byte	2
	.asciz	"pck__neg___XDLU_10m__10"
	.byte	4
	.byte	5
.Ldie_ubyte:
	.byte	2
	.asciz	"unsigned_8"
	.byte	1
	.byte	7
.Ldie_selfp:
	.byte	10
	.byte	4
	.word	.Ldie_selfp-.Lcu_begin
.Ldie_float:
	.byte	2
	.asciz	"float"
	.byte	4
	.byte	4
.Ldie_cell:
	.byte	7
	.asciz	"pck__cell"
	.byte	4
.Ldie_cell_v:
	.byte	8
	.asciz	"v"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_bits:
	.byte	7
	.asciz	"pck__bits"
	.byte	12
.Ldie_bits_n:
	.byte	9
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.half	0
.Ldie_bits_h:
	.byte	9
	.asciz	"h"
	.word	.Ldie_float-.Lcu_begin
	.byte	32
	.half	4
.Ldie_bits_c:
	.byte	9
	.asciz	"c"
	.word	.Ldie_cell-.Lcu_begin
	.byte	32
	.half	36
	.byte	0
.Ldie_modular:
	.byte	11
	.asciz	"pck__byte"
	.word	.Ldie_ubyte-.Lcu_begin
	.byte	0
	.byte	255, 1
.Ldie_uarr:
	.byte	3
	.asciz	"pck__uarr"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_uarr_index:
	.byte	12
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	0
.Ldie_uarr_ptr:
	.byte	10
	.byte	4
	.word	.Ldie_uarr-.Lcu_begin
.Ldie_ub1:
	.byte	7
	.asciz	"pck__uarr___XUB"
	.byte	8
.Ldie_ub1_LB0:
	.byte	8
	.asciz	"LB0"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_ub1_UB0:
	.byte	8
	.asciz	"UB0"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_ub1_ptr:
	.byte	10
	.byte	4
	.word	.Ldie_ub1-.Lcu_begin
.Ldie_ub9:
	.byte	7
	.asciz	"pck__uarr9___XUB"
	.byte	72
.Ldie_ub9_LB0:
	.byte	8
	.asciz	"LB0"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_ub9_UB0:
	.byte	8
	.asciz	"UB0"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
.Ldie_ub9_LB1:
	.byte	8
	.asciz	"LB1"
	.word	.Ldie_integer-.Lcu_begin
	.byte	8
.Ldie_ub9_UB1:
	.byte	8
	.asciz	"UB1"
	.word	.Ldie_integer-.Lcu_begin
	.byte	12
.Ldie_ub9_LB2:
	.byte	8
	.asciz	"LB2"
	.word	.Ldie_integer-.Lcu_begin
	.byte	16
.Ldie_ub9_UB2:
	.byte	8
	.asciz	"UB2"
	.word	.Ldie_integer-.Lcu_begin
	.byte	20
.Ldie_ub9_LB3:
	.byte	8
	.asciz	"LB3"
	.word	.Ldie_integer-.Lcu_begin
	.byte	24
.Ldie_ub9_UB3:
	.byte	8
	.asciz	"UB3"
	.word	.Ldie_integer-.Lcu_begin
	.byte	28
.Ldie_ub9_LB4:
	.byte	8
	.asciz	"LB4"
	.word	.Ldie_integer-.Lcu_begin
	.byte	32
.Ldie_ub9_UB4:
	.byte	8
	.asciz	"UB4"
	.word	.Ldie_integer-.Lcu_begin
	.byte	36
.Ldie_ub9_LB5:
	.byte	8
	.asciz	"LB5"
	.word	.Ldie_integer-.Lcu_begin
	.byte	40
.Ldie_ub9_UB5:
	.byte	8
	.asciz	"UB5"
	.word	.Ldie_integer-.Lcu_begin
	.byte	44
.Ldie_ub9_LB6:
	.byte	8
	.asciz	"LB6"
	.word	.Ldie_integer-.Lcu_begin
	.byte	48
.Ldie_ub9_UB6:
	.byte	8
	.asciz	"UB6"
	.word	.Ldie_integer-.Lcu_begin
	.byte	52
.Ldie_ub9_LB7:
	.byte	8
	.asciz	"LB7"
	.word	.Ldie_integer-.Lcu_begin
	.byte	56
.Ldie_ub9_UB7:
	.byte	8
	.asciz	"UB7"
	.word	.Ldie_integer-.Lcu_begin
	.byte	60
.Ldie_ub9_LB8:
	.byte	8
	.asciz	"LB8"
	.word	.Ldie_integer-.Lcu_begin
	.byte	64
.Ldie_ub9_UB8:
	.byte	8
	.asciz	"UB8"
	.word	.Ldie_integer-.Lcu_begin
	.byte	68
	.byte	0
.Ldie_ub9_ptr:
	.byte	10
	.byte	4
	.word	.Ldie_ub9-.Lcu_begin
.Ldie_thin:
	.byte	7
	.asciz	"pck__uarr___XUT___XVE"
	.byte	20
.Ldie_thin_b:
	.byte	8
	.asciz	"BOUNDS"
	.word	.Ldie_ub1-.Lcu_begin
	.byte	0
.Ldie_thin_a:
	.byte	8
	.asciz	"ARRAY"
	.word	.Ldie_uarr-.Lcu_begin
	.byte	8
	.byte	0
.Ldie_thin_ptr:
	.byte	10
	.byte	4
	.word	.Ldie_thin-.Lcu_begin
.Ldie_thin2:
	.byte	7
	.asciz	"pck__uarr2___XUT"
	.byte	4
.Ldie_thin2_p:
	.byte	8
	.asciz	"P"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_thin2_xve:
	.byte	7
	.asciz	"pck__uarr2___XUT___XVE"
	.byte	20
.Ldie_thin2_b:
	.byte	8
	.asciz	"BOUNDS"
	.word	.Ldie_ub1-.Lcu_begin
	.byte	0
.Ldie_thin2_a:
	.byte	8
	.asciz	"ARRAY"
	.word	.Ldie_uarr-.Lcu_begin
	.byte	8
	.byte	0
.Ldie_thin2_ptr:
	.byte	10
	.byte	4
	.word	.Ldie_thin2-.Lcu_begin
.Ldie_fat:
	.byte	7
	.asciz	"pck__uarr___XUP"
	.byte	8
.Ldie_fat_a:
	.byte	8
	.asciz	"P_ARRAY"
	.word	.Ldie_uarr_ptr-.Lcu_begin
	.byte	0
.Ldie_fat_b:
	.byte	8
	.asciz	"P_BOUNDS"
	.word	.Ldie_ub1_ptr-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_int_ptr:
	.byte	10
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_bad_fat:
	.byte	7
	.asciz	"pck__bad___XUP"
	.byte	8
.Ldie_bad_fat_a:
	.byte	8
	.asciz	"P_ARRAY"
	.word	.Ldie_int_ptr-.Lcu_begin
	.byte	0
.Ldie_bad_fat_b:
	.byte	8
	.asciz	"P_BOUNDS"
	.word	.Ldie_ub1_ptr-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_ub0:
	.byte	13
	.asciz	"pck__none___XUB"
	.byte	0
.Ldie_ub0_ptr:
	.byte	10
	.byte	4
	.word	.Ldie_ub0-.Lcu_begin
.Ldie_fat0:
	.byte	7
	.asciz	"pck__none___XUP"
	.byte	8
.Ldie_fat0_a:
	.byte	8
	.asciz	"P_ARRAY"
	.word	.Ldie_uarr_ptr-.Lcu_begin
	.byte	0
.Ldie_fat0_b:
	.byte	8
	.asciz	"P_BOUNDS"
	.word	.Ldie_ub0_ptr-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_fat9:
	.byte	7
	.asciz	"pck__uarr9___XUP"
	.byte	8
.Ldie_fat9_a:
	.byte	8
	.asciz	"P_ARRAY"
	.word	.Ldie_uarr_ptr-.Lcu_begin
	.byte	0
.Ldie_fat9_b:
	.byte	8
	.asciz	"P_BOUNDS"
	.word	.Ldie_ub9_ptr-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_afp:
	.byte	14
	.asciz	"pck__afp"
	.word	.Ldie_fat-.Lcu_begin
.Ldie_vrec_b0:
	.byte	7
	.asciz	"pck__vrec__b0"
	.byte	4
.Ldie_vrec_b0_f:
	.byte	8
	.asciz	"one"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_vrec_b1:
	.byte	7
	.asciz	"pck__vrec__b1"
	.byte	4
.Ldie_vrec_b1_f:
	.byte	8
	.asciz	"two"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_vrec_b2:
	.byte	7
	.asciz	"pck__vrec__b2"
	.byte	4
.Ldie_vrec_b2_f:
	.byte	8
	.asciz	"other"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_vrec_u:
	.byte	15
	.asciz	"pck__vrec___discr___XVN"
	.byte	4
.Ldie_vrec_v0:
	.byte	8
	.asciz	"S1"
	.word	.Ldie_vrec_b0-.Lcu_begin
	.byte	0
.Ldie_vrec_v1:
	.byte	8
	.asciz	"R2T5"
	.word	.Ldie_vrec_b1-.Lcu_begin
	.byte	0
.Ldie_vrec_v2:
	.byte	8
	.asciz	"O"
	.word	.Ldie_vrec_b2-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_vrec:
	.byte	16
	.asciz	"pck__vrec"
	.byte	8
	.word	.Ldie_integer-.Lcu_begin
.Ldie_vrec_d:
	.byte	8
	.asciz	"discr"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_vrec_p:
	.byte	8
	.asciz	"variants"
	.word	.Ldie_vrec_u-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_nrec_b0:
	.byte	7
	.asciz	"pck__nrec__b0"
	.byte	4
.Ldie_nrec_b0_f:
	.byte	8
	.asciz	"one"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_nrec_b1:
	.byte	7
	.asciz	"pck__nrec__b1"
	.byte	4
.Ldie_nrec_b1_f:
	.byte	8
	.asciz	"minus"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_nrec_u:
	.byte	15
	.asciz	"pck__nrec___discr___XVN"
	.byte	4
.Ldie_nrec_v0:
	.byte	8
	.asciz	"S1"
	.word	.Ldie_nrec_b0-.Lcu_begin
	.byte	0
.Ldie_nrec_v1:
	.byte	8
	.asciz	"S3mR7T8"
	.word	.Ldie_nrec_b1-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_nrec:
	.byte	16
	.asciz	"pck__nrec"
	.byte	8
	.word	.Ldie_integer-.Lcu_begin
.Ldie_nrec_d:
	.byte	8
	.asciz	"discr"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_nrec_p:
	.byte	8
	.asciz	"variants"
	.word	.Ldie_nrec_u-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_xrec_b0:
	.byte	7
	.asciz	"pck__xrec__b0"
	.byte	4
.Ldie_xrec_b0_f:
	.byte	8
	.asciz	"one"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_xrec_b1:
	.byte	7
	.asciz	"pck__xrec__b1"
	.byte	4
.Ldie_xrec_b1_f:
	.byte	8
	.asciz	"other"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_xrec_u:
	.byte	15
	.asciz	"pck__xrec___missing___XVN"
	.byte	4
.Ldie_xrec_v0:
	.byte	8
	.asciz	"S1"
	.word	.Ldie_xrec_b0-.Lcu_begin
	.byte	0
.Ldie_xrec_v1:
	.byte	8
	.asciz	"O"
	.word	.Ldie_xrec_b1-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_xrec:
	.byte	16
	.asciz	"pck__xrec"
	.byte	8
	.word	.Ldie_integer-.Lcu_begin
.Ldie_xrec_d:
	.byte	8
	.asciz	"k"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_xrec_p:
	.byte	8
	.asciz	"variants"
	.word	.Ldie_xrec_u-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_xidx:
	.byte	11
	.asciz	"pck__xidx___XDLU_2__4"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_xarr:
	.byte	3
	.asciz	"pck__xarr_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_xarr_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	3
	.byte	0
.Ldie_xarr_xa:
	.byte	7
	.asciz	"pck__xarr_t___XA"
	.byte	4
.Ldie_xarr_xa_f:
	.byte	8
	.asciz	"pck__xidx___XDLU_2__4"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_yarr:
	.byte	3
	.asciz	"pck__yarr_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_yarr_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	3
	.byte	0
.Ldie_yarr_xa:
	.byte	13
	.asciz	"pck__yarr_t___XA"
	.byte	0
.Ldie_arr1_ptr:
	.byte	10
	.byte	4
	.word	.Ldie_arr1-.Lcu_begin
.Ldie_rank:
	.byte	5
	.asciz	"pck__rank"
	.byte	1
.Ldie_rank_lo:
	.byte	6
	.asciz	"pck__lo"
	.byte	1
.Ldie_rank_mid:
	.byte	6
	.asciz	"pck__mid"
	.byte	2
.Ldie_rank_hi:
	.byte	6
	.asciz	"pck__hi"
	.byte	4
	.byte	0
.Ldie_ranked:
	.byte	3
	.asciz	"pck__ranked_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_ranked_index:
	.byte	4
	.word	.Ldie_rank-.Lcu_begin
	.byte	1
	.byte	4
	.byte	0
.Ldie_ranked_ptr:
	.byte	10
	.byte	4
	.word	.Ldie_ranked-.Lcu_begin
.Ldie_llint:
	.byte	2
	.asciz	"long_long_integer"
	.byte	8
	.byte	5
.Ldie_vast_a:
	.byte	17
	.word	.Ldie_integer-.Lcu_begin
.Ldie_vast_index:
	.byte	4
	.word	.Ldie_llint-.Lcu_begin
	.byte	128, 128, 128, 128, 128, 128, 128, 128, 128, 127
	.byte	255, 255, 255, 255, 255, 255, 255, 255, 255, 0
	.byte	0
.Ldie_vast:
	.byte	14
	.asciz	"pck__vast_t"
	.word	.Ldie_vast_a-.Lcu_begin
.Ldie_v_x:
	.byte	18
	.asciz	"pck__x"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__x
.Ldie_v_arr0:
	.byte	18
	.asciz	"pck__arr0"
	.word	.Ldie_arr0-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__arr0
.Ldie_v_arr1:
	.byte	18
	.asciz	"pck__arr1"
	.word	.Ldie_arr1-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__arr1
.Ldie_v_str:
	.byte	18
	.asciz	"pck__str"
	.word	.Ldie_str-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__str
.Ldie_v_c:
	.byte	18
	.asciz	"pck__c"
	.word	.Ldie_color-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__c
.Ldie_v_l:
	.byte	18
	.asciz	"pck__l"
	.word	.Ldie_letter-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__l
.Ldie_v_r:
	.byte	18
	.asciz	"pck__r"
	.word	.Ldie_rec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__r
.Ldie_v_f:
	.byte	18
	.asciz	"pck__f"
	.word	.Ldie_long_float-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__f
.Ldie_v_big:
	.byte	18
	.asciz	"pck__Big"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__Big
.Ldie_v_packed:
	.byte	18
	.asciz	"pck__packed_rec"
	.word	.Ldie_packed-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__packed_rec
.Ldie_v_fx:
	.byte	18
	.asciz	"pck__fx"
	.word	.Ldie_fx-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__fx
.Ldie_v_fs:
	.byte	18
	.asciz	"pck__fs"
	.word	.Ldie_fs-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__fs
.Ldie_v_byte:
	.byte	18
	.asciz	"pck__b"
	.word	.Ldie_modular-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__b
.Ldie_v_small:
	.byte	18
	.asciz	"pck__s"
	.word	.Ldie_small-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__s
.Ldie_v_neg:
	.byte	18
	.asciz	"pck__n"
	.word	.Ldie_neg-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__n
.Ldie_v_fp:
	.byte	18
	.asciz	"pck__fp"
	.word	.Ldie_fat-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__fp
.Ldie_v_nfp:
	.byte	18
	.asciz	"pck__nfp"
	.word	.Ldie_fat-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__nfp
.Ldie_v_hfp:
	.byte	18
	.asciz	"pck__hfp"
	.word	.Ldie_fat-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__hfp
.Ldie_v_dfp:
	.byte	18
	.asciz	"pck__dfp"
	.word	.Ldie_fat9-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__dfp
.Ldie_v_tp:
	.byte	18
	.asciz	"pck__tp"
	.word	.Ldie_thin_ptr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__tp
.Ldie_v_ntp:
	.byte	18
	.asciz	"pck__ntp"
	.word	.Ldie_thin_ptr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__ntp
.Ldie_v_xa:
	.byte	18
	.asciz	"pck__xa"
	.word	.Ldie_xarr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__xa
.Ldie_v_ya:
	.byte	18
	.asciz	"pck__ya"
	.word	.Ldie_yarr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__ya
.Ldie_v_va:
	.byte	18
	.asciz	"pck__va"
	.word	.Ldie_vrec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__va
.Ldie_v_vb:
	.byte	18
	.asciz	"pck__vb"
	.word	.Ldie_vrec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__vb
.Ldie_v_vc:
	.byte	18
	.asciz	"pck__vc"
	.word	.Ldie_vrec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__vc
.Ldie_v_na:
	.byte	18
	.asciz	"pck__na"
	.word	.Ldie_nrec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__na
.Ldie_v_nb:
	.byte	18
	.asciz	"pck__nb"
	.word	.Ldie_nrec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__nb
.Ldie_v_xr:
	.byte	18
	.asciz	"pck__xr"
	.word	.Ldie_xrec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__xr
.Ldie_v_bits:
	.byte	18
	.asciz	"pck__bits_rec"
	.word	.Ldie_bits-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__bits_rec
.Ldie_v_tp2:
	.byte	18
	.asciz	"pck__tp2"
	.word	.Ldie_thin2_ptr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__tp2
.Ldie_v_efp:
	.byte	18
	.asciz	"pck__efp"
	.word	.Ldie_fat-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__efp
.Ldie_v_selfp:
	.byte	18
	.asciz	"pck__selfp"
	.word	.Ldie_selfp-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__selfp
.Ldie_v_bfp:
	.byte	18
	.asciz	"pck__bfp"
	.word	.Ldie_bad_fat-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__bfp
.Ldie_v_zfp:
	.byte	18
	.asciz	"pck__zfp"
	.word	.Ldie_fat0-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__zfp
.Ldie_v_cell:
	.byte	18
	.asciz	"pck__cell_rec"
	.word	.Ldie_cell-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__cell_rec
.Ldie_v_ap:
	.byte	18
	.asciz	"pck__ap"
	.word	.Ldie_afp-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__ap
.Ldie_v_pa:
	.byte	18
	.asciz	"pck__pa"
	.word	.Ldie_arr1_ptr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__pa
.Ldie_v_ranked:
	.byte	18
	.asciz	"pck__ranked"
	.word	.Ldie_ranked-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__ranked
.Ldie_v_pranked:
	.byte	18
	.asciz	"pck__pranked"
	.word	.Ldie_ranked_ptr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__pranked
.Ldie_main:
	.byte	19
	.asciz	"_ada_main"
	.word	_ada_main
	.word	.Lmain_end-_ada_main
.Ldie_nothing:
	.byte	13
	.asciz	"pck__nothing_t"
	.byte	0
.Ldie_packed_bad:
	.byte	7
	.asciz	"pck__packed_bad"
	.byte	4
.Ldie_bad_f:
	.byte	9
	.asciz	"f"
	.word	.Ldie_integer-.Lcu_begin
	.byte	3
	.half	29
.Ldie_bad_h:
	.byte	9
	.asciz	"h"
	.word	.Ldie_nothing-.Lcu_begin
	.byte	3
	.half	8
	.byte	0
.Ldie_int_access:
	.byte	10
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_int_access_t:
	.byte	14
	.asciz	"pck__int_access"
	.word	.Ldie_int_access-.Lcu_begin
.Ldie_far_access:
	.byte	7
	.asciz	"pck__far_access"
	.byte	4
.Ldie_far_n:
	.byte	8
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_far_p:
	.byte	8
	.asciz	"p"
	.word	.Ldie_int_access_t-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_v_packed_bad:
	.byte	18
	.asciz	"pck__packed_bad"
	.word	.Ldie_packed_bad-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__packed_bad
.Ldie_v_far_access:
	.byte	18
	.asciz	"pck__far"
	.word	.Ldie_far_access-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__far
.Ldie_nameless:
	.byte	20
	.byte	1
	.byte	8
.Ldie_nameless_t:
	.byte	14
	.asciz	"pck__nameless"
	.word	.Ldie_nameless-.Lcu_begin
.Ldie_int_ref:
	.byte	21
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_ref_range:
	.byte	4
	.word	.Ldie_int_ref-.Lcu_begin
	.byte	1
	.byte	3
.Ldie_ref_range_t:
	.byte	14
	.asciz	"pck__ref_range"
	.word	.Ldie_ref_range-.Lcu_begin
	.byte	0
.Linfo_end:
