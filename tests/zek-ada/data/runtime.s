! An Ada program for the run-time tables: an array of five integers, an array
! of two rows of two integers, and a record of two integers, all in RAM.
! Written by tests/zek-ada/make_runtime_fixtures.py; edit the script, not this file.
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
	.global pck__a
	.type pck__a, @object
pck__a:
	.word 1, 2, 3, 4, 5
	.size pck__a, .-pck__a
	.align 4
	.global pck__m
	.type pck__m, @object
pck__m:
	.word 5, 6, 7, 8
	.size pck__m, .-pck__m
	.align 4
	.global pck__r
	.type pck__r, @object
pck__r:
	.word 3, 4
	.size pck__r, .-pck__r
	.align 4
	.global __velk_ada_main_program_name
	.type __velk_ada_main_program_name, @object
__velk_ada_main_program_name:
	.asciz "_ada_main"
	.size __velk_ada_main_program_name, .-__velk_ada_main_program_name
	.section .debug_abbrev
	.byte	1, 17, 1
	.byte	3, 8
	.byte	19, 5
	.byte	37, 8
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
	.byte	5, 19, 1
	.byte	3, 8
	.byte	11, 11
	.byte	0, 0
	.byte	6, 13, 0
	.byte	3, 8
	.byte	73, 19
	.byte	56, 11
	.byte	0, 0
	.byte	7, 52, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
	.byte	63, 25
	.byte	0, 0
	.byte	8, 46, 0
	.byte	3, 8
	.byte	17, 1
	.byte	18, 6
	.byte	63, 25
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
	.asciz	"pck.adb"
	.half	13
	.asciz	"hand-written"
	.word	_ada_main
	.word	.Lmain_end-_ada_main
.Ldie_integer:
	.byte	2
	.asciz	"integer"
	.byte	4
	.byte	5
.Ldie_arr5:
	.byte	3
	.asciz	"pck__arr5_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_arr5_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	5
	.byte	0
.Ldie_row:
	.byte	3
	.asciz	"pck__row_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_row_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	2
	.byte	0
.Ldie_mat:
	.byte	3
	.asciz	"pck__mat_t"
	.word	.Ldie_row-.Lcu_begin
.Ldie_mat_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	2
	.byte	0
.Ldie_point:
	.byte	5
	.asciz	"pck__point"
	.byte	8
.Ldie_point_x:
	.byte	6
	.asciz	"x"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_point_y:
	.byte	6
	.asciz	"y"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_v_a:
	.byte	7
	.asciz	"pck__a"
	.word	.Ldie_arr5-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__a
.Ldie_v_m:
	.byte	7
	.asciz	"pck__m"
	.word	.Ldie_mat-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__m
.Ldie_v_r:
	.byte	7
	.asciz	"pck__r"
	.word	.Ldie_point-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__r
.Ldie_main:
	.byte	8
	.asciz	"_ada_main"
	.word	_ada_main
	.word	.Lmain_end-_ada_main
	.byte	0
.Linfo_end:
