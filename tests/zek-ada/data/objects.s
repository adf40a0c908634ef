! Ada entities of several meanings: two f and two g, the literal red of two
! types, a "+" on records; packed arrays and tagged records.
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
	.global pck__f
	.type pck__f, @function
pck__f:
	retl
	 nop
.Lpck__f_end:
	.size pck__f, .-pck__f
	.global pck__f__2
	.type pck__f__2, @function
pck__f__2:
	retl
	 nop
.Lpck__f__2_end:
	.size pck__f__2, .-pck__f__2
	.global pck__g
	.type pck__g, @function
pck__g:
	retl
	 nop
.Lpck__g_end:
	.size pck__g, .-pck__g
	.global pck__g__2
	.type pck__g__2, @function
pck__g__2:
	retl
	 nop
.Lpck__g__2_end:
	.size pck__g__2, .-pck__g__2
	.global pck__Oadd
	.type pck__Oadd, @function
pck__Oadd:
	retl
	 nop
.Lpck__Oadd_end:
	.size pck__Oadd, .-pck__Oadd
	.global pck__h
	.type pck__h, @function
pck__h:
	retl
	 nop
.Lpck__h_end:
	.size pck__h, .-pck__h
	.global pck__do_nothing
	.type pck__do_nothing, @function
pck__do_nothing:
	retl
	 nop
.Lpck__do_nothing_end:
	.size pck__do_nothing, .-pck__do_nothing
	.section ".data"
	.align 4
	.global pck__flags
	.type pck__flags, @object
pck__flags:
	.byte 0xb0, 0x40
	.size pck__flags, .-pck__flags
	.align 4
	.global pck__lost
	.type pck__lost, @object
pck__lost:
	.byte 0xb0, 0x40
	.size pck__lost, .-pck__lost
	.align 4
	.global pck__tri
	.type pck__tri, @object
pck__tri:
	.byte 0xea, 0x30
	.size pck__tri, .-pck__tri
	.align 4
	.global pck__huge
	.type pck__huge, @object
pck__huge:
	.byte 0, 0
	.size pck__huge, .-pck__huge
	.align 4
	.global pck__wide
	.type pck__wide, @object
pck__wide:
	.byte 0, 0
	.size pck__wide, .-pck__wide
	.align 4
	.global pck__same
	.type pck__same, @object
pck__same:
	.byte 0xff, 0xf0
	.size pck__same, .-pck__same
	.align 4
	.global pck__parent_name
	.type pck__parent_name, @object
pck__parent_name:
	.asciz "PCK.PARENT"
	.size pck__parent_name, .-pck__parent_name
	.align 4
	.global pck__child_name
	.type pck__child_name, @object
pck__child_name:
	.asciz "PCK.Child"
	.size pck__child_name, .-pck__child_name
	.align 4
	.global pck__parent_tsd
	.type pck__parent_tsd, @object
pck__parent_tsd:
	.word 1, pck__parent_name
	.size pck__parent_tsd, .-pck__parent_tsd
	.align 4
	.global pck__child_tsd
	.type pck__child_tsd, @object
pck__child_tsd:
	.word 2, pck__child_name
	.size pck__child_tsd, .-pck__child_tsd
	.align 4
	.global pck__parent_dt_head
	.type pck__parent_dt_head, @object
pck__parent_dt_head:
	.word 0, pck__parent_tsd
	.size pck__parent_dt_head, .-pck__parent_dt_head
	.align 4
	.global pck__parent_dt
	.type pck__parent_dt, @object
pck__parent_dt:
	.word 0
	.size pck__parent_dt, .-pck__parent_dt
	.align 4
	.global pck__child_dt_head
	.type pck__child_dt_head, @object
pck__child_dt_head:
	.word 0, pck__child_tsd
	.size pck__child_dt_head, .-pck__child_dt_head
	.align 4
	.global pck__child_dt
	.type pck__child_dt, @object
pck__child_dt:
	.word 0
	.size pck__child_dt, .-pck__child_dt
	.align 4
	.global pck__child_idt_head
	.type pck__child_idt_head, @object
pck__child_idt_head:
	.word -12, pck__child_tsd
	.size pck__child_idt_head, .-pck__child_idt_head
	.align 4
	.global pck__child_idt
	.type pck__child_idt, @object
pck__child_idt:
	.word 0
	.size pck__child_idt, .-pck__child_idt
	.align 4
	.global pck__obj
	.type pck__obj, @object
pck__obj:
	.word pck__child_dt, 1, 2, pck__child_idt
	.size pck__obj, .-pck__obj
	.align 4
	.global pck__plain
	.type pck__plain, @object
pck__plain:
	.word pck__parent_dt, 5
	.size pck__plain, .-pck__plain
	.align 4
	.global pck__junk
	.type pck__junk, @object
pck__junk:
	.word 0, 7
	.size pck__junk, .-pck__junk
	.align 4
	.global pck__whole
	.type pck__whole, @object
pck__whole:
	.word pck__child_dt, 3, 4
	.size pck__whole, .-pck__whole
	.align 4
	.global pck__view
	.type pck__view, @object
pck__view:
	.word pck__child_idt
	.size pck__view, .-pck__view
	.align 4
	.global pck__vv
	.type pck__vv, @object
pck__vv:
	.word 1, 2, 3
	.size pck__vv, .-pck__vv
	.align 4
	.global pck__one
	.type pck__one, @object
pck__one:
	.word 1
	.size pck__one, .-pck__one
	.align 4
	.global pck__vidx___U
	.type pck__vidx___U, @object
pck__vidx___U:
	.word 2
	.size pck__vidx___U, .-pck__vidx___U
	.align 4
	.global pck__ww
	.type pck__ww, @object
pck__ww:
	.word 4, 5, 6
	.size pck__ww, .-pck__ww
	.align 4
	.global pck__d3
	.type pck__d3, @object
pck__d3:
	.word 3
	.ascii "abc"
	.size pck__d3, .-pck__d3
	.align 4
	.global pck__nest
	.type pck__nest, @object
pck__nest:
	.word 9, 3
	.ascii "abc"
	.size pck__nest, .-pck__nest
	.align 4
	.global pck__d5
	.type pck__d5, @object
pck__d5:
	.word 5
	.ascii "hello"
	.size pck__d5, .-pck__d5
	.align 4
	.global pck__dneg
	.type pck__dneg, @object
pck__dneg:
	.word -1
	.size pck__dneg, .-pck__dneg
	.align 4
	.global pck__dhuge
	.type pck__dhuge, @object
pck__dhuge:
	.word 0x7fffffff
	.size pck__dhuge, .-pck__dhuge
	.align 4
	.global pck__ua
	.type pck__ua, @object
pck__ua:
	.word 1, 11
	.size pck__ua, .-pck__ua
	.align 4
	.global pck__ub
	.type pck__ub, @object
pck__ub:
	.word 7, 77
	.size pck__ub, .-pck__ub
	.align 4
	.global pck__i
	.type pck__i, @object
pck__i:
	.word 6
	.size pck__i, .-pck__i
	.align 4
	.global pck__fl
	.type pck__fl, @object
pck__fl:
	.word 0x3ff80000, 0
	.size pck__fl, .-pck__fl
	.align 4
	.global pck__p
	.type pck__p, @object
pck__p:
	.word 1, 2
	.size pck__p, .-pck__p
	.align 4
	.global pck__q
	.type pck__q, @object
pck__q:
	.word 10, 20
	.size pck__q, .-pck__q
	.align 4
	.global pck__lamp
	.type pck__lamp, @object
pck__lamp:
	.byte 1
	.size pck__lamp, .-pck__lamp
	.align 4
	.global pck__pad
	.type pck__pad, @object
pck__pad:
	.word 99, 7
	.size pck__pad, .-pck__pad
	.align 4
	.global pck__wobj
	.type pck__wobj, @object
pck__wobj:
	.word 5, 6
	.size pck__wobj, .-pck__wobj
	.align 4
	.global pck__pad2
	.type pck__pad2, @object
pck__pad2:
	.word 8, 9
	.size pck__pad2, .-pck__pad2
	.align 4
	.global pck__pview
	.type pck__pview, @object
pck__pview:
	.word pck__view
	.size pck__pview, .-pck__pview
	.align 4
	.global pck__rx
	.type pck__rx, @object
pck__rx:
	.word 13
	.size pck__rx, .-pck__rx
	.align 4
	.global pck__h__n
	.type pck__h__n, @object
pck__h__n:
	.word 17
	.size pck__h__n, .-pck__h__n
	.align 4
	.global pck__z1
	.type pck__z1, @object
pck__z1:
	.word 1, 2
	.size pck__z1, .-pck__z1
	.align 4
	.global pck__zrec___XVZ
	.type pck__zrec___XVZ, @object
pck__zrec___XVZ:
	.word 8
	.size pck__zrec___XVZ, .-pck__zrec___XVZ
	.align 4
	.global pck__y1
	.type pck__y1, @object
pck__y1:
	.word 3
	.size pck__y1, .-pck__y1
	.align 4
	.global pck__do_nothing__count
	.type pck__do_nothing__count, @object
pck__do_nothing__count:
	.word 42
	.size pck__do_nothing__count, .-pck__do_nothing__count
	.align 4
	.global pck__f__calls
	.type pck__f__calls, @object
pck__f__calls:
	.word 3
	.size pck__f__calls, .-pck__f__calls
	.align 4
	.global __velk_ada_main_program_name
	.type __velk_ada_main_program_name, @object
__velk_ada_main_program_name:
	.asciz "_ada_main"
	.size __velk_ada_main_program_name, .-__velk_ada_main_program_name
	.align 4
	.global pck__pp
	.type pck__pp, @object
pck__pp:
	.word pck__p
	.size pck__pp, .-pck__pp
	.align 4
	.global pck__np
	.type pck__np, @object
pck__np:
	.word 0
	.size pck__np, .-pck__np
	.align 4
	.global pck__lamps
	.type pck__lamps, @object
pck__lamps:
	.word 3, 4
	.size pck__lamps, .-pck__lamps
	.align 4
	.global pck__none
	.type pck__none, @object
pck__none:
	.word 0
	.size pck__none, .-pck__none
	.align 4
	.global pck__a3
	.type pck__a3, @object
pck__a3:
	.word 3
	.ascii "abc"
	.byte 0, 0, 0, 42, 0
	.size pck__a3, .-pck__a3
	.align 4
	.global pck__nd
	.type pck__nd, @object
pck__nd:
	.word 4
	.size pck__nd, .-pck__nd
	.align 4
	.global pck__ca
	.type pck__ca, @object
pck__ca:
	.word 5
	.size pck__ca, .-pck__ca
	.align 4
	.global pck__lp
	.type pck__lp, @object
pck__lp:
	.word 6
	.size pck__lp, .-pck__lp
	.align 4
	.global pck__pr
	.type pck__pr, @object
pck__pr:
	.word 1
	.byte 0xb0, 0x40, 0, 0
	.size pck__pr, .-pck__pr
	.align 4
	.global pck__bpr
	.type pck__bpr, @object
pck__bpr:
	.byte 0x0b, 0x04, 0, 0
	.size pck__bpr, .-pck__bpr
	.align 4
	.global pck__lvl
	.type pck__lvl, @object
pck__lvl:
	.byte 0xa0
	.size pck__lvl, .-pck__lvl
	.align 4
	.global pck__gap
	.type pck__gap, @object
pck__gap:
	.byte 0xa0
	.size pck__gap, .-pck__gap
	.align 4
	.global pck__dyn
	.type pck__dyn, @object
pck__dyn:
	.byte 0x1b
	.size pck__dyn, .-pck__dyn
	.align 4
	.global pck__dyn_hi
	.type pck__dyn_hi, @object
pck__dyn_hi:
	.word 3
	.size pck__dyn_hi, .-pck__dyn_hi
	.align 4
	.global pck__apr
	.type pck__apr, @object
pck__apr:
	.word pck__i
	.size pck__apr, .-pck__apr
	.align 4
	.global pck__pd
	.type pck__pd, @object
pck__pd:
	.word 10
	.byte 0xb0, 0x40, 0, 0
	.size pck__pd, .-pck__pd
	.align 4
	.global pck__td
	.type pck__td, @object
pck__td:
	.word 5, 2
	.ascii "xy"
	.byte 0, 0
	.size pck__td, .-pck__td
	.align 4
	.global pck__pfl
	.type pck__pfl, @object
pck__pfl:
	.word pck__flags
	.size pck__pfl, .-pck__pfl
	.align 4
	.global pck__grid
	.type pck__grid, @object
pck__grid:
	.word 5
	.byte 0x86, 0, 0, 0
	.size pck__grid, .-pck__grid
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
	.byte	3, 19, 1
	.byte	3, 8
	.byte	11, 11
	.byte	0, 0
	.byte	4, 13, 0
	.byte	3, 8
	.byte	73, 19
	.byte	56, 11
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
	.byte	130, 70, 19
	.byte	0, 0
	.byte	8, 15, 0
	.byte	11, 11
	.byte	73, 19
	.byte	0, 0
	.byte	9, 1, 1
	.byte	3, 8
	.byte	73, 19
	.byte	0, 0
	.byte	10, 33, 0
	.byte	73, 19
	.byte	34, 13
	.byte	47, 13
	.byte	0, 0
	.byte	11, 1, 1
	.byte	73, 19
	.byte	0, 0
	.byte	12, 22, 0
	.byte	3, 8
	.byte	73, 19
	.byte	0, 0
	.byte	13, 33, 0
	.byte	3, 8
	.byte	73, 19
	.byte	34, 13
	.byte	47, 13
	.byte	0, 0
	.byte	14, 52, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
	.byte	0, 0
	.byte	15, 33, 0
	.byte	3, 8
	.byte	73, 19
	.byte	34, 13
	.byte	47, 19
	.byte	0, 0
	.byte	16, 19, 1
	.byte	11, 11
	.byte	0, 0
	.byte	17, 13, 0
	.byte	3, 8
	.byte	73, 19
	.byte	13, 11
	.byte	107, 5
	.byte	0, 0
	.byte	18, 23, 1
	.byte	3, 8
	.byte	11, 11
	.byte	0, 0
	.byte	19, 52, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
	.byte	63, 25
	.byte	0, 0
	.byte	20, 52, 0
	.byte	3, 8
	.byte	73, 19
	.byte	0, 0
	.byte	21, 46, 1
	.byte	3, 8
	.byte	73, 19
	.byte	17, 1
	.byte	18, 6
	.byte	59, 11
	.byte	63, 25
	.byte	0, 0
	.byte	22, 5, 0
	.byte	3, 8
	.byte	73, 19
	.byte	0, 0
	.byte	23, 46, 0
	.byte	3, 8
	.byte	73, 19
	.byte	17, 1
	.byte	18, 6
	.byte	59, 11
	.byte	63, 25
	.byte	0, 0
	.byte	24, 46, 1
	.byte	3, 8
	.byte	17, 1
	.byte	18, 6
	.byte	59, 11
	.byte	63, 25
	.byte	0, 0
	.byte	25, 46, 0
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
	.asciz	"hand-written"
	.half	13
	.asciz	"pck.adb"
	.word	_ada_main
	.word	.Lpck__do_nothing_end-_ada_main
.Ldie_integer:
	.byte	2
	.asciz	"integer"
	.byte	4
	.byte	5
.Ldie_long_float:
	.byte	2
	.asciz	"long_float"
	.byte	8
	.byte	4
.Ldie_character:
	.byte	2
	.asciz	"character"
	.byte	1
	.byte	8
.Ldie_boolean:
	.byte	2
	.asciz	"boolean"
	.byte	1
	.byte	2
.Ldie_ubyte:
	.byte	2
	.asciz	"unsigned_8"
	.byte	1
	.byte	7
.Ldie_point:
	.byte	3
	.asciz	"pck__point"
	.byte	8
.Ldie_point_x:
	.byte	4
	.asciz	"x"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_point_y:
	.byte	4
	.asciz	"y"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_color:
	.byte	5
	.asciz	"pck__color"
	.byte	1
.Ldie_c_red:
	.byte	6
	.asciz	"pck__red"
	.byte	0
.Ldie_c_green:
	.byte	6
	.asciz	"pck__green"
	.byte	1
	.byte	0
.Ldie_light:
	.byte	5
	.asciz	"pck__light"
	.byte	1
.Ldie_l_off:
	.byte	6
	.asciz	"pck__off"
	.byte	0
.Ldie_l_red:
	.byte	6
	.asciz	"pck__red"
	.byte	1
	.byte	0
.Ldie_zrec:
	.byte	7
	.asciz	"pck__zrec"
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_zrec_a:
	.byte	4
	.asciz	"a"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_yrec:
	.byte	7
	.asciz	"pck__yrec"
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_yrec_a:
	.byte	4
	.asciz	"a"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_al:
	.byte	7
	.asciz	"pck__al___PAD"
	.byte	8
	.word	.Ldie_integer-.Lcu_begin
.Ldie_al_f:
	.byte	4
	.asciz	"F"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_wreal:
	.byte	7
	.asciz	"pck__wreal"
	.byte	8
	.word	.Ldie_integer-.Lcu_begin
.Ldie_wreal_a:
	.byte	4
	.asciz	"a"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_wreal_b:
	.byte	4
	.asciz	"b"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_wrap:
	.byte	7
	.asciz	"pck__wrap"
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_wrap_x:
	.byte	4
	.asciz	"x"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_wrap_xvs:
	.byte	3
	.asciz	"pck__wrap___XVS"
	.byte	4
.Ldie_wrap_xvs_f:
	.byte	4
	.asciz	"pck__wreal"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_al2:
	.byte	7
	.asciz	"pck__al2___PAD"
	.byte	8
	.word	.Ldie_integer-.Lcu_begin
.Ldie_al2_f:
	.byte	4
	.asciz	"F"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_al2_xvs:
	.byte	3
	.asciz	"pck__al2___PAD___XVS"
	.byte	4
.Ldie_al2_xvs_f:
	.byte	4
	.asciz	"pck__wreal"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_iface_ptr:
	.byte	8
	.byte	4
	.word	.Ldie_iface-.Lcu_begin
.Ldie_inst1:
	.byte	5
	.asciz	"pck__inst1__hue"
	.byte	1
.Ldie_i1_blue:
	.byte	6
	.asciz	"pck__blue"
	.byte	0
.Ldie_i1_pink:
	.byte	6
	.asciz	"pck__pink"
	.byte	1
	.byte	0
.Ldie_inst2:
	.byte	5
	.asciz	"pck__inst2__hue"
	.byte	1
.Ldie_i2_blue:
	.byte	6
	.asciz	"pck__blue"
	.byte	0
.Ldie_i2_pink:
	.byte	6
	.asciz	"pck__pink"
	.byte	1
	.byte	0
.Ldie_inst3:
	.byte	5
	.asciz	"pck__inst3__tone"
	.byte	1
.Ldie_i3_gold:
	.byte	6
	.asciz	"pck__gold"
	.byte	0
.Ldie_i3_pink:
	.byte	6
	.asciz	"pck__pink"
	.byte	2
	.byte	0
.Ldie_inst4:
	.byte	5
	.asciz	"pck__inst4__tone"
	.byte	1
.Ldie_i4_gold:
	.byte	6
	.asciz	"pck__gold"
	.byte	0
.Ldie_i4_rose:
	.byte	6
	.asciz	"pck__rose"
	.byte	2
	.byte	0
.Ldie_point_ptr:
	.byte	8
	.byte	4
	.word	.Ldie_point-.Lcu_begin
.Ldie_lamps_t:
	.byte	9
	.asciz	"pck__lamps_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_lamps_t_i:
	.byte	10
	.word	.Ldie_light-.Lcu_begin
	.byte	0
	.byte	1
	.byte	0
.Ldie_none_t:
	.byte	9
	.asciz	"pck__none_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_none_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	0
	.byte	0
.Ldie_flags_t_a:
	.byte	11
	.word	.Ldie_boolean-.Lcu_begin
.Ldie_flags_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	10
	.byte	0
.Ldie_flags_t:
	.byte	12
	.asciz	"pck__flags_t"
	.word	.Ldie_flags_t_a-.Lcu_begin
.Ldie_flags_xp:
	.byte	9
	.asciz	"pck__flags_t___XP1"
	.word	.Ldie_ubyte-.Lcu_begin
.Ldie_flags_xp_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	1
	.byte	0
.Ldie_lost_xp:
	.byte	9
	.asciz	"pck__lost_t___XP1"
	.word	.Ldie_ubyte-.Lcu_begin
.Ldie_lost_xp_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	1
	.byte	0
.Ldie_tri:
	.byte	13
	.asciz	"pck__tri"
	.word	.Ldie_integer-.Lcu_begin
	.byte	124
	.byte	3
.Ldie_tri_t_a:
	.byte	11
	.word	.Ldie_tri-.Lcu_begin
.Ldie_tri_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	4
	.byte	0
.Ldie_tri_t:
	.byte	12
	.asciz	"pck__tri_t"
	.word	.Ldie_tri_t_a-.Lcu_begin
.Ldie_tri_xp:
	.byte	9
	.asciz	"pck__tri_t___XP3"
	.word	.Ldie_ubyte-.Lcu_begin
.Ldie_tri_xp_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	1
	.byte	0
.Ldie_huge_t_a:
	.byte	11
	.word	.Ldie_boolean-.Lcu_begin
.Ldie_huge_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	128, 128, 128, 128, 120
	.byte	255, 255, 255, 255, 7
	.byte	0
.Ldie_huge_t:
	.byte	12
	.asciz	"pck__huge_t"
	.word	.Ldie_huge_t_a-.Lcu_begin
.Ldie_huge_xp:
	.byte	9
	.asciz	"pck__huge_t___XP1"
	.word	.Ldie_ubyte-.Lcu_begin
.Ldie_huge_xp_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	1
	.byte	0
.Ldie_wide_t_a:
	.byte	11
	.word	.Ldie_boolean-.Lcu_begin
.Ldie_wide_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	4
	.byte	0
.Ldie_wide_t:
	.byte	12
	.asciz	"pck__wide_t"
	.word	.Ldie_wide_t_a-.Lcu_begin
.Ldie_wide_xp:
	.byte	9
	.asciz	"pck__wide_t___XP99999999999"
	.word	.Ldie_ubyte-.Lcu_begin
.Ldie_wide_xp_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	1
	.byte	0
.Ldie_same_t_a:
	.byte	11
	.word	.Ldie_boolean-.Lcu_begin
.Ldie_same_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	12
	.byte	0
.Ldie_same_t:
	.byte	12
	.asciz	"pck__same_t"
	.word	.Ldie_same_t_a-.Lcu_begin
.Ldie_same_xp:
	.byte	9
	.asciz	"pck__same_t___XP1"
	.word	.Ldie_ubyte-.Lcu_begin
.Ldie_same_xp_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	1
	.byte	0
.Ldie_level:
	.byte	5
	.asciz	"pck__level"
	.byte	1
.Ldie_lv_lo:
	.byte	6
	.asciz	"pck__lo"
	.byte	1
.Ldie_lv_mid:
	.byte	6
	.asciz	"pck__mid"
	.byte	2
.Ldie_lv_hi:
	.byte	6
	.asciz	"pck__hi"
	.byte	4
	.byte	0
.Ldie_lvl_t_a:
	.byte	11
	.word	.Ldie_boolean-.Lcu_begin
.Ldie_lvl_t_i:
	.byte	10
	.word	.Ldie_level-.Lcu_begin
	.byte	1
	.byte	4
	.byte	0
.Ldie_lvl_t:
	.byte	12
	.asciz	"pck__lvl_t"
	.word	.Ldie_lvl_t_a-.Lcu_begin
.Ldie_lvl_xp:
	.byte	9
	.asciz	"pck__lvl_t___XP1"
	.word	.Ldie_ubyte-.Lcu_begin
.Ldie_lvl_xp_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
	.byte	0
.Ldie_gap_t_a:
	.byte	11
	.word	.Ldie_boolean-.Lcu_begin
.Ldie_gap_t_i:
	.byte	10
	.word	.Ldie_level-.Lcu_begin
	.byte	1
	.byte	3
	.byte	0
.Ldie_gap_t:
	.byte	12
	.asciz	"pck__gap_t"
	.word	.Ldie_gap_t_a-.Lcu_begin
.Ldie_gap_xp:
	.byte	9
	.asciz	"pck__gap_t___XP1"
	.word	.Ldie_ubyte-.Lcu_begin
.Ldie_gap_xp_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
	.byte	0
.Ldie_dyn_hi:
	.byte	14
	.asciz	"pck__dyn_hi"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__dyn_hi
.Ldie_dyn_e:
	.byte	15
	.asciz	"pck__dyn_e"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.word	.Ldie_dyn_hi-.Lcu_begin
.Ldie_dyn_t_a:
	.byte	11
	.word	.Ldie_dyn_e-.Lcu_begin
.Ldie_dyn_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	4
	.byte	0
.Ldie_dyn_t:
	.byte	12
	.asciz	"pck__dyn_t"
	.word	.Ldie_dyn_t_a-.Lcu_begin
.Ldie_dyn_xp:
	.byte	9
	.asciz	"pck__dyn_t___XP2"
	.word	.Ldie_ubyte-.Lcu_begin
.Ldie_dyn_xp_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
	.byte	0
.Ldie_dt:
	.byte	3
	.asciz	"ada__tags__dispatch_table"
	.byte	4
.Ldie_dt_p:
	.byte	4
	.asciz	"prims_ptr"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_tag:
	.byte	8
	.byte	4
	.word	.Ldie_dt-.Lcu_begin
.Ldie_char_ptr:
	.byte	8
	.byte	4
	.word	.Ldie_character-.Lcu_begin
.Ldie_tsd:
	.byte	3
	.asciz	"ada__tags__type_specific_data"
	.byte	8
.Ldie_tsd_d:
	.byte	4
	.asciz	"idepth"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_tsd_n:
	.byte	4
	.asciz	"expanded_name"
	.word	.Ldie_char_ptr-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_itag:
	.byte	12
	.asciz	"ada__tags__interface_tag"
	.word	.Ldie_tag-.Lcu_begin
.Ldie_parent:
	.byte	3
	.asciz	"pck__parent"
	.byte	8
.Ldie_parent_t:
	.byte	4
	.asciz	"_tag"
	.word	.Ldie_tag-.Lcu_begin
	.byte	0
.Ldie_parent_x:
	.byte	4
	.asciz	"x"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_child:
	.byte	3
	.asciz	"pck__child"
	.byte	16
.Ldie_child_p:
	.byte	4
	.asciz	"_parent"
	.word	.Ldie_parent-.Lcu_begin
	.byte	0
.Ldie_child_y:
	.byte	4
	.asciz	"y"
	.word	.Ldie_integer-.Lcu_begin
	.byte	8
.Ldie_child_i:
	.byte	4
	.asciz	"_iface"
	.word	.Ldie_itag-.Lcu_begin
	.byte	12
	.byte	0
.Ldie_iface:
	.byte	3
	.asciz	"pck__iface"
	.byte	4
.Ldie_iface_t:
	.byte	4
	.asciz	"_tag"
	.word	.Ldie_tag-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_sidx:
	.byte	13
	.asciz	"pck__drec__s_idx___XDLU_1__n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_s_t:
	.byte	9
	.asciz	"pck__drec__s_t"
	.word	.Ldie_character-.Lcu_begin
.Ldie_s_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	1
	.byte	0
.Ldie_s_t_xa:
	.byte	3
	.asciz	"pck__drec__s_t___XA"
	.byte	4
.Ldie_s_t_xa_f:
	.byte	4
	.asciz	"pck__drec__s_idx___XDLU_1__n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_s_ptr:
	.byte	8
	.byte	4
	.word	.Ldie_s_t-.Lcu_begin
.Ldie_drec_xve:
	.byte	3
	.asciz	"pck__drec___XVE"
	.byte	4
.Ldie_drec_xve_n:
	.byte	4
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_drec_xve_s:
	.byte	4
	.asciz	"s___XVL"
	.word	.Ldie_s_ptr-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_drec:
	.byte	7
	.asciz	"pck__drec"
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_drec_n:
	.byte	4
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_drec_ptr:
	.byte	8
	.byte	4
	.word	.Ldie_drec-.Lcu_begin
.Ldie_outer_xve:
	.byte	3
	.asciz	"pck__outer___XVE"
	.byte	4
.Ldie_outer_xve_k:
	.byte	4
	.asciz	"k"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_outer_xve_in:
	.byte	4
	.asciz	"inner___XVL"
	.word	.Ldie_drec_ptr-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_outer:
	.byte	7
	.asciz	"pck__outer"
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_outer_k:
	.byte	4
	.asciz	"k"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_vidx:
	.byte	13
	.asciz	"pck__vidx___XDL_0"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_vv_t:
	.byte	9
	.asciz	"pck__vv_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_vv_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	1
	.byte	0
.Ldie_vv_t_xa:
	.byte	3
	.asciz	"pck__vv_t___XA"
	.byte	4
.Ldie_vv_t_xa_f:
	.byte	4
	.asciz	"pck__vidx___XDL_0"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_widx:
	.byte	13
	.asciz	"pck__widx___XDL_5"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_ww_t:
	.byte	9
	.asciz	"pck__ww_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_ww_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	1
	.byte	0
.Ldie_ww_t_xa:
	.byte	3
	.asciz	"pck__ww_t___XA"
	.byte	4
.Ldie_ww_t_xa_f:
	.byte	4
	.asciz	"pck__widx___XDL_5"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_aidx:
	.byte	13
	.asciz	"pck__arec__s_idx___XDLU_1__n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_as_t:
	.byte	9
	.asciz	"pck__arec__s_t"
	.word	.Ldie_character-.Lcu_begin
.Ldie_as_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	1
	.byte	0
.Ldie_as_t_xa:
	.byte	3
	.asciz	"pck__arec__s_t___XA"
	.byte	4
.Ldie_as_t_xa_f:
	.byte	4
	.asciz	"pck__arec__s_idx___XDLU_1__n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_as_pad:
	.byte	3
	.asciz	"pck__arec__s___PAD"
	.byte	8
.Ldie_as_pad_f:
	.byte	4
	.asciz	"F"
	.word	.Ldie_as_t-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_as_ptr:
	.byte	8
	.byte	4
	.word	.Ldie_as_pad-.Lcu_begin
.Ldie_arec_xve:
	.byte	3
	.asciz	"pck__arec___XVE"
	.byte	4
.Ldie_arec_xve_n:
	.byte	4
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_arec_xve_s:
	.byte	4
	.asciz	"s___XVL"
	.word	.Ldie_as_ptr-.Lcu_begin
	.byte	0
.Ldie_arec_xve_z:
	.byte	4
	.asciz	"z"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_arec:
	.byte	7
	.asciz	"pck__arec"
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_arec_n:
	.byte	4
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_anon_desc:
	.byte	16
	.byte	4
.Ldie_anon_desc_f:
	.byte	4
	.asciz	"f"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_nrec_d:
	.byte	7
	.asciz	"pck__ndesc"
	.byte	4
	.word	.Ldie_anon_desc-.Lcu_begin
.Ldie_nrec_d_a:
	.byte	4
	.asciz	"a"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_cyc_a:
	.byte	7
	.asciz	"pck__cyc_a"
	.byte	4
	.word	.Ldie_cyc_b-.Lcu_begin
.Ldie_cyc_a_a:
	.byte	4
	.asciz	"a"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_cyc_b:
	.byte	7
	.asciz	"pck__cyc_b"
	.byte	4
	.word	.Ldie_cyc_a-.Lcu_begin
.Ldie_cyc_b_b:
	.byte	4
	.asciz	"b"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_prec:
	.byte	3
	.asciz	"pck__prec"
	.byte	8
.Ldie_prec_n:
	.byte	4
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_prec_fl:
	.byte	4
	.asciz	"fl"
	.word	.Ldie_flags_xp-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_bprec:
	.byte	3
	.asciz	"pck__bprec"
	.byte	4
.Ldie_bprec_fl:
	.byte	17
	.asciz	"fl"
	.word	.Ldie_flags_xp-.Lcu_begin
	.byte	10
	.half	4
	.byte	0
.Ldie_loop_ptr:
	.byte	8
	.byte	4
	.word	.Ldie_loop-.Lcu_begin
.Ldie_loop_xve:
	.byte	3
	.asciz	"pck__loop___XVE"
	.byte	4
.Ldie_loop_xve_s:
	.byte	4
	.asciz	"self___XVL"
	.word	.Ldie_loop_ptr-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_loop:
	.byte	7
	.asciz	"pck__loop"
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_loop_n:
	.byte	4
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_ub1:
	.byte	3
	.asciz	"pck__urec__b1"
	.byte	4
.Ldie_ub1_f:
	.byte	4
	.asciz	"one"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_ub2:
	.byte	3
	.asciz	"pck__urec__b2"
	.byte	4
.Ldie_ub2_f:
	.byte	4
	.asciz	"other"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_urec_u:
	.byte	18
	.asciz	"pck__urec___discr___XVN"
	.byte	4
.Ldie_urec_u_f:
	.byte	4
	.asciz	"unknown"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_urec_xvu:
	.byte	18
	.asciz	"pck__urec___discr___XVN___XVU"
	.byte	4
.Ldie_urec_v1:
	.byte	4
	.asciz	"S1"
	.word	.Ldie_ub1-.Lcu_begin
	.byte	0
.Ldie_urec_v2:
	.byte	4
	.asciz	"O"
	.word	.Ldie_ub2-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_urec:
	.byte	7
	.asciz	"pck__urec"
	.byte	8
	.word	.Ldie_integer-.Lcu_begin
.Ldie_urec_d:
	.byte	4
	.asciz	"discr"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_urec_p:
	.byte	4
	.asciz	"variants"
	.word	.Ldie_urec_u-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_pa_iptr:
	.byte	8
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_pa_pad:
	.byte	7
	.asciz	"pck__ap___PAD"
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_pa_pad_f:
	.byte	4
	.asciz	"F"
	.word	.Ldie_pa_iptr-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_pa_rec:
	.byte	7
	.asciz	"pck__aprec"
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_pa_rec_f:
	.byte	4
	.asciz	"f"
	.word	.Ldie_pa_pad-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_pdidx:
	.byte	13
	.asciz	"pck__pdrec__fl_idx___XDLU_1__n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_pdfl_a:
	.byte	9
	.asciz	"pck__pdrec__fl_t"
	.word	.Ldie_boolean-.Lcu_begin
.Ldie_pdfl_a_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	1
	.byte	0
.Ldie_pdfl_t:
	.byte	12
	.asciz	"pck__pdrec__fl_t"
	.word	.Ldie_pdfl_a-.Lcu_begin
.Ldie_pdfl_xa:
	.byte	3
	.asciz	"pck__pdrec__fl_t___XA"
	.byte	4
.Ldie_pdfl_xa_f:
	.byte	4
	.asciz	"pck__pdrec__fl_idx___XDLU_1__n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_pdfl_xp:
	.byte	9
	.asciz	"pck__pdrec__fl_t___XP1"
	.word	.Ldie_ubyte-.Lcu_begin
.Ldie_pdfl_xp_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
	.byte	0
.Ldie_pdfl_ptr:
	.byte	8
	.byte	4
	.word	.Ldie_pdfl_xp-.Lcu_begin
.Ldie_pdrec_xve:
	.byte	3
	.asciz	"pck__pdrec___XVE"
	.byte	4
.Ldie_pdrec_xve_n:
	.byte	4
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_pdrec_xve_fl:
	.byte	4
	.asciz	"fl___XVL"
	.word	.Ldie_pdfl_ptr-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_pdrec:
	.byte	7
	.asciz	"pck__pdrec"
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_pdrec_n:
	.byte	4
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_tdidx:
	.byte	13
	.asciz	"pck__tdrec__s_idx___XDLU_1__b"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_tds_t:
	.byte	9
	.asciz	"pck__tdrec__s_t"
	.word	.Ldie_character-.Lcu_begin
.Ldie_tds_t_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	1
	.byte	0
.Ldie_tds_t_xa:
	.byte	3
	.asciz	"pck__tdrec__s_t___XA"
	.byte	4
.Ldie_tds_t_xa_f:
	.byte	4
	.asciz	"pck__tdrec__s_idx___XDLU_1__b"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_tds_ptr:
	.byte	8
	.byte	4
	.word	.Ldie_tds_t-.Lcu_begin
.Ldie_tdrec_xve:
	.byte	3
	.asciz	"pck__tdrec___XVE"
	.byte	4
.Ldie_tdrec_xve_a:
	.byte	4
	.asciz	"a"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_tdrec_xve_b:
	.byte	4
	.asciz	"b"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_tdrec_xve_s:
	.byte	4
	.asciz	"s___XVL"
	.word	.Ldie_tds_ptr-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_tdrec:
	.byte	7
	.asciz	"pck__tdrec"
	.byte	8
	.word	.Ldie_integer-.Lcu_begin
.Ldie_tdrec_a:
	.byte	4
	.asciz	"a"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_tdrec_b:
	.byte	4
	.asciz	"b"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_flags_ptr:
	.byte	8
	.byte	4
	.word	.Ldie_flags_xp-.Lcu_begin
.Ldie_gridx_r:
	.byte	13
	.asciz	"pck__grec__r___XDLU_1__2"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_gridx_c:
	.byte	13
	.asciz	"pck__grec__c___XDLU_1__n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_grid_a:
	.byte	9
	.asciz	"pck__grec__g_t"
	.word	.Ldie_boolean-.Lcu_begin
.Ldie_grid_a_r:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	2
.Ldie_grid_a_c:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	1
	.byte	0
.Ldie_grid_t:
	.byte	12
	.asciz	"pck__grec__g_t"
	.word	.Ldie_grid_a-.Lcu_begin
.Ldie_grid_xa:
	.byte	3
	.asciz	"pck__grec__g_t___XA"
	.byte	8
.Ldie_grid_xa_r:
	.byte	4
	.asciz	"pck__grec__r___XDLU_1__2"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_grid_xa_c:
	.byte	4
	.asciz	"pck__grec__c___XDLU_1__n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_grid_xp:
	.byte	9
	.asciz	"pck__grec__g_t___XP1"
	.word	.Ldie_ubyte-.Lcu_begin
.Ldie_grid_xp_i:
	.byte	10
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
	.byte	0
.Ldie_grid_ptr:
	.byte	8
	.byte	4
	.word	.Ldie_grid_xp-.Lcu_begin
.Ldie_grec_xve:
	.byte	3
	.asciz	"pck__grec___XVE"
	.byte	4
.Ldie_grec_xve_n:
	.byte	4
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_grec_xve_g:
	.byte	4
	.asciz	"g___XVL"
	.word	.Ldie_grid_ptr-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_grec:
	.byte	7
	.asciz	"pck__grec"
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
.Ldie_grec_n:
	.byte	4
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_v_pp:
	.byte	19
	.asciz	"pck__pp"
	.word	.Ldie_point_ptr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__pp
.Ldie_v_np:
	.byte	19
	.asciz	"pck__np"
	.word	.Ldie_point_ptr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__np
.Ldie_v_lamps:
	.byte	19
	.asciz	"pck__lamps"
	.word	.Ldie_lamps_t-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__lamps
.Ldie_v_none:
	.byte	19
	.asciz	"pck__none"
	.word	.Ldie_none_t-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__none
.Ldie_ren_pck__rx___XR_pck__i___XE:
	.byte	14
	.asciz	"pck__rx___XR_pck__i___XE"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__one
.Ldie_ren_pck__rp___XR_pck__p___XEXRy:
	.byte	14
	.asciz	"pck__rp___XR_pck__p___XEXRy"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__one
.Ldie_ren_pck__rf___XR_pck__flags___XEXS10:
	.byte	14
	.asciz	"pck__rf___XR_pck__flags___XEXS10"
	.word	.Ldie_boolean-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__one
.Ldie_ren_pck__rs___XR_pck__vv___XEXL1XS2:
	.byte	14
	.asciz	"pck__rs___XR_pck__vv___XEXL1XS2"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__one
.Ldie_ren_pck__rr___XR_pck__rs___XEXS2:
	.byte	14
	.asciz	"pck__rr___XR_pck__rs___XEXS2"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__one
.Ldie_ren_pck__rv___XR_pck__vv___XEXSpck__one:
	.byte	14
	.asciz	"pck__rv___XR_pck__vv___XEXSpck__one"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__one
.Ldie_ren_pck__rbad___XR_pck__nothing___XE:
	.byte	14
	.asciz	"pck__rbad___XR_pck__nothing___XE"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__one
.Ldie_ren_pck__rq___XR_pck__i___XEXQ:
	.byte	14
	.asciz	"pck__rq___XR_pck__i___XEXQ"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__one
.Ldie_v_rx:
	.byte	14
	.asciz	"pck__rx"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__rx
.Ldie_v_one:
	.byte	19
	.asciz	"pck__one"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__one
.Ldie_v_vv:
	.byte	19
	.asciz	"pck__vv"
	.word	.Ldie_vv_t-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__vv
.Ldie_v_ww:
	.byte	19
	.asciz	"pck__ww"
	.word	.Ldie_ww_t-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__ww
.Ldie_v_vidx_u:
	.byte	19
	.asciz	"pck__vidx___U"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__vidx___U
.Ldie_v_d3:
	.byte	19
	.asciz	"pck__d3"
	.word	.Ldie_drec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__d3
.Ldie_v_nest:
	.byte	19
	.asciz	"pck__nest"
	.word	.Ldie_outer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__nest
.Ldie_v_d5:
	.byte	19
	.asciz	"pck__d5"
	.word	.Ldie_drec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__d5
.Ldie_v_dneg:
	.byte	19
	.asciz	"pck__dneg"
	.word	.Ldie_drec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__dneg
.Ldie_v_dhuge:
	.byte	19
	.asciz	"pck__dhuge"
	.word	.Ldie_drec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__dhuge
.Ldie_v_ua:
	.byte	19
	.asciz	"pck__ua"
	.word	.Ldie_urec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__ua
.Ldie_v_ub:
	.byte	19
	.asciz	"pck__ub"
	.word	.Ldie_urec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__ub
.Ldie_v_obj:
	.byte	19
	.asciz	"pck__obj"
	.word	.Ldie_parent-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__obj
.Ldie_v_plain:
	.byte	19
	.asciz	"pck__plain"
	.word	.Ldie_parent-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__plain
.Ldie_v_junk:
	.byte	19
	.asciz	"pck__junk"
	.word	.Ldie_parent-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__junk
.Ldie_v_whole:
	.byte	19
	.asciz	"pck__whole"
	.word	.Ldie_child-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__whole
.Ldie_v_view:
	.byte	19
	.asciz	"pck__view"
	.word	.Ldie_iface-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__view
.Ldie_v_pview:
	.byte	19
	.asciz	"pck__pview"
	.word	.Ldie_iface_ptr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__pview
.Ldie_v_flags:
	.byte	19
	.asciz	"pck__flags"
	.word	.Ldie_flags_xp-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__flags
.Ldie_v_lost:
	.byte	19
	.asciz	"pck__lost"
	.word	.Ldie_lost_xp-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__lost
.Ldie_v_tri:
	.byte	19
	.asciz	"pck__tri"
	.word	.Ldie_tri_xp-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__tri
.Ldie_v_huge:
	.byte	19
	.asciz	"pck__huge"
	.word	.Ldie_huge_xp-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__huge
.Ldie_v_wide:
	.byte	19
	.asciz	"pck__wide"
	.word	.Ldie_wide_xp-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__wide
.Ldie_v_same:
	.byte	19
	.asciz	"pck__same"
	.word	.Ldie_same_xp-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__same
.Ldie_v_i:
	.byte	19
	.asciz	"pck__i"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__i
.Ldie_v_fl:
	.byte	19
	.asciz	"pck__fl"
	.word	.Ldie_long_float-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__fl
.Ldie_v_p:
	.byte	19
	.asciz	"pck__p"
	.word	.Ldie_point-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__p
.Ldie_v_q:
	.byte	19
	.asciz	"pck__q"
	.word	.Ldie_point-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__q
.Ldie_v_lamp:
	.byte	19
	.asciz	"pck__lamp"
	.word	.Ldie_light-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__lamp
.Ldie_v_pad:
	.byte	19
	.asciz	"pck__pad"
	.word	.Ldie_al-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__pad
.Ldie_v_wobj:
	.byte	19
	.asciz	"pck__wobj"
	.word	.Ldie_wrap-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__wobj
.Ldie_v_pad2:
	.byte	19
	.asciz	"pck__pad2"
	.word	.Ldie_al2-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__pad2
.Ldie_v_z1:
	.byte	19
	.asciz	"pck__z1"
	.word	.Ldie_zrec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__z1
.Ldie_v_lvl:
	.byte	19
	.asciz	"pck__lvl"
	.word	.Ldie_lvl_xp-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__lvl
.Ldie_v_gap:
	.byte	19
	.asciz	"pck__gap"
	.word	.Ldie_gap_xp-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__gap
.Ldie_v_dyn:
	.byte	19
	.asciz	"pck__dyn"
	.word	.Ldie_dyn_xp-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__dyn
.Ldie_v_zsize:
	.byte	19
	.asciz	"pck__zrec___XVZ"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__zrec___XVZ
.Ldie_v_y1:
	.byte	19
	.asciz	"pck__y1"
	.word	.Ldie_yrec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__y1
.Ldie_v_ysize:
	.byte	20
	.asciz	"pck__yrec___XVZ"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_v_a3:
	.byte	19
	.asciz	"pck__a3"
	.word	.Ldie_arec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__a3
.Ldie_v_nd:
	.byte	19
	.asciz	"pck__nd"
	.word	.Ldie_nrec_d-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__nd
.Ldie_v_ca:
	.byte	19
	.asciz	"pck__ca"
	.word	.Ldie_cyc_a-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__ca
.Ldie_v_lp:
	.byte	19
	.asciz	"pck__lp"
	.word	.Ldie_loop-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__lp
.Ldie_v_pr:
	.byte	19
	.asciz	"pck__pr"
	.word	.Ldie_prec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__pr
.Ldie_v_bpr:
	.byte	19
	.asciz	"pck__bpr"
	.word	.Ldie_bprec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__bpr
.Ldie_v_apr:
	.byte	19
	.asciz	"pck__apr"
	.word	.Ldie_pa_rec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__apr
.Ldie_v_pd:
	.byte	19
	.asciz	"pck__pd"
	.word	.Ldie_pdrec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__pd
.Ldie_v_td:
	.byte	19
	.asciz	"pck__td"
	.word	.Ldie_tdrec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__td
.Ldie_v_pfl:
	.byte	19
	.asciz	"pck__pfl"
	.word	.Ldie_flags_ptr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__pfl
.Ldie_v_grid:
	.byte	19
	.asciz	"pck__grid"
	.word	.Ldie_grec-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__grid
.Ldie_f1:
	.byte	21
	.asciz	"pck__f"
	.word	.Ldie_integer-.Lcu_begin
	.word	pck__f
	.word	.Lpck__f_end-pck__f
	.byte	10
.Ldie_f1_p0:
	.byte	22
	.asciz	"x"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_f1_s0:
	.byte	14
	.asciz	"calls"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__f__calls
	.byte	0
.Ldie_f2:
	.byte	21
	.asciz	"pck__f__2"
	.word	.Ldie_long_float-.Lcu_begin
	.word	pck__f__2
	.word	.Lpck__f__2_end-pck__f__2
	.byte	11
.Ldie_f2_p0:
	.byte	22
	.asciz	"x"
	.word	.Ldie_long_float-.Lcu_begin
.Ldie_f2_s0:
	.byte	14
	.asciz	"calls"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__f__calls
	.byte	0
.Ldie_g1:
	.byte	23
	.asciz	"pck__g"
	.word	.Ldie_integer-.Lcu_begin
	.word	pck__g
	.word	.Lpck__g_end-pck__g
	.byte	12
.Ldie_g2:
	.byte	23
	.asciz	"pck__g__2"
	.word	.Ldie_long_float-.Lcu_begin
	.word	pck__g__2
	.word	.Lpck__g__2_end-pck__g__2
	.byte	13
.Ldie_plus:
	.byte	21
	.asciz	"pck__Oadd"
	.word	.Ldie_point-.Lcu_begin
	.word	pck__Oadd
	.word	.Lpck__Oadd_end-pck__Oadd
	.byte	14
.Ldie_plus_p0:
	.byte	22
	.asciz	"l"
	.word	.Ldie_point-.Lcu_begin
.Ldie_plus_p1:
	.byte	22
	.asciz	"r"
	.word	.Ldie_point-.Lcu_begin
	.byte	0
.Ldie_h:
	.byte	21
	.asciz	"pck__h"
	.word	.Ldie_integer-.Lcu_begin
	.word	pck__h
	.word	.Lpck__h_end-pck__h
	.byte	16
.Ldie_h_p0:
	.byte	22
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_h_s0:
	.byte	14
	.asciz	"n"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__h__n
	.byte	0
.Ldie_nothing:
	.byte	24
	.asciz	"pck__do_nothing"
	.word	pck__do_nothing
	.word	.Lpck__do_nothing_end-pck__do_nothing
	.byte	15
.Ldie_nothing_s0:
	.byte	14
	.asciz	"count"
	.word	.Ldie_integer-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__do_nothing__count
	.byte	0
.Ldie_main:
	.byte	25
	.asciz	"_ada_main"
	.word	_ada_main
	.word	.Lmain_end-_ada_main
	.byte	0
.Linfo_end:
