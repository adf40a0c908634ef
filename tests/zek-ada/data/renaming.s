! An Ada program whose subprogram Show declares R renaming Pck.Total; main
! calls Show.
! Written by tests/zek-ada/make_runtime_fixtures.py; edit the script, not this file.
	.section ".text"
	.align 4
	.global main
	.type main, @function
main:
	save %sp, -96, %sp
	call pck__show
	 nop
	ret
	 restore
	.size main, .-main
	.global _ada_main
	.type _ada_main, @function
_ada_main:
	retl
	 nop
.Lmain_end:
	.size _ada_main, .-_ada_main
	.global pck__show
	.type pck__show, @function
pck__show:
	retl
	 nop
.Lpck__show_end:
	.size pck__show, .-pck__show
	.section ".data"
	.align 4
	.global pck__total
	.type pck__total, @object
pck__total:
	.word 7
	.size pck__total, .-pck__total
	.align 4
	.global pck__decoy
	.type pck__decoy, @object
pck__decoy:
	.word 1
	.size pck__decoy, .-pck__decoy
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
	.byte	3, 52, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
	.byte	63, 25
	.byte	0, 0
	.byte	4, 46, 1
	.byte	3, 8
	.byte	17, 1
	.byte	18, 6
	.byte	59, 11
	.byte	63, 25
	.byte	0, 0
	.byte	5, 52, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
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
	.word	main
	.word	.Lpck__show_end-main
.Ldie_integer:
	.byte	2
	.asciz	"integer"
	.byte	4
	.byte	5
.Ldie_v_total:
	.byte	3
	.asciz	"pck__total"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__total
.Ldie_show:
	.byte	4
	.asciz	"pck__show"
	.word	pck__show
	.word	.Lpck__show_end-pck__show
	.byte	3
.Ldie_show_s0:
	.byte	5
	.asciz	"r___XR_pck__total___XE"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__decoy
	.byte	0
	.byte	0
.Linfo_end:
