# Written by gen_more_fixtures.py; do not edit.
	.text
	.globl	main
	.type	main,@function
	.p2align	2
main:
	retl
	nop
	.size	main, 8
	.globl	bar
	.type	bar,@function
	.p2align	2
bar:
	retl
	nop
	.size	bar, 8
	.globl	_i_Foo__bar
	.type	_i_Foo__bar,@function
	.p2align	2
_i_Foo__bar:
	retl
	nop
	.size	_i_Foo__bar, 8
	.globl	_c_Foo__new
	.type	_c_Foo__new,@function
	.p2align	2
_c_Foo__new:
	retl
	nop
	.size	_c_Foo__new, 8
	.globl	_i_Foo_Cat_baz
	.type	_i_Foo_Cat_baz,@function
	.p2align	2
_i_Foo_Cat_baz:
	retl
	nop
	.size	_i_Foo_Cat_baz, 8
	.globl	_i_Bar__bar
	.type	_i_Bar__bar,@function
	.p2align	2
_i_Bar__bar:
	retl
	nop
	.size	_i_Bar__bar, 8
	.globl	_i_Bar__setX_y_
	.type	_i_Bar__setX_y_,@function
	.p2align	2
_i_Bar__setX_y_:
	retl
	nop
	.size	_i_Bar__setX_y_, 8
	.globl	_c_Bar__alloc
	.type	_c_Bar__alloc,@function
	.p2align	2
_c_Bar__alloc:
	retl
	nop
	.size	_c_Bar__alloc, 8
	.data
	.globl	sel_bar
	.p2align	3
sel_bar:
	.asciz "bar"
	.globl	Foo_methods
	.p2align	3
Foo_methods:
	.word 0
	.word 1
	.word sel_bar, 0, _i_Foo__bar
	.globl	Foo_lists
	.p2align	3
Foo_lists:
	.word Foo_methods, 0
	.globl	Foo_class
	.p2align	3
Foo_class:
	.word 0, 0, 0, 0, 0, 0, 0, Foo_lists, 0, 0
	.globl	obj_record
	.p2align	3
obj_record:
	.word Foo_class
	.globl	obj
	.p2align	3
obj:
	.word obj_record
	.section	.debug_info
.Lcu_begin:
	.word	.Lcu_end-.Lcu_start
.Lcu_start:
	.half	4
	.word	.Labbrev
	.byte	4
	.uleb128	1
	.asciz	"hand-written"
	.byte	16
	.asciz	"foo.m"
.Ldie_int:
	.uleb128	2
	.asciz	"int"
	.byte	5
	.byte	4
.Ldie_Foo:
	.uleb128	3
	.asciz	"Foo"
	.byte	4
	.uleb128	4
	.asciz	"isa"
	.word	.Ldie_int-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_pFoo:
	.uleb128	5
	.word	.Ldie_Foo-.Lcu_begin
	.byte	4
	.uleb128	6
	.asciz	"obj"
	.word	.Ldie_pFoo-.Lcu_begin
	.byte	5
	.byte	3
	.word	obj
	.uleb128	7
	.asciz	"main"
	.word	main
	.word	8
	.uleb128	7
	.asciz	"bar"
	.word	bar
	.word	8
	.uleb128	7
	.asciz	"_i_Foo__bar"
	.word	_i_Foo__bar
	.word	8
	.uleb128	7
	.asciz	"_c_Foo__new"
	.word	_c_Foo__new
	.word	8
	.uleb128	7
	.asciz	"_i_Foo_Cat_baz"
	.word	_i_Foo_Cat_baz
	.word	8
	.uleb128	7
	.asciz	"_i_Bar__bar"
	.word	_i_Bar__bar
	.word	8
	.uleb128	7
	.asciz	"_i_Bar__setX_y_"
	.word	_i_Bar__setX_y_
	.word	8
	.uleb128	7
	.asciz	"_c_Bar__alloc"
	.word	_c_Bar__alloc
	.word	8
	.byte	0
.Lcu_end:
	.section	.debug_abbrev
.Labbrev:
	.uleb128	1
	.uleb128	17
	.byte	1
	.uleb128	37
	.uleb128	8
	.uleb128	19
	.uleb128	11
	.uleb128	3
	.uleb128	8
	.byte	0
	.byte	0
	.uleb128	2
	.uleb128	36
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	62
	.uleb128	11
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	3
	.uleb128	19
	.byte	1
	.uleb128	3
	.uleb128	8
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	4
	.uleb128	13
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	73
	.uleb128	19
	.uleb128	56
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	5
	.uleb128	15
	.byte	0
	.uleb128	73
	.uleb128	19
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	6
	.uleb128	52
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	73
	.uleb128	19
	.uleb128	63
	.uleb128	25
	.uleb128	2
	.uleb128	24
	.byte	0
	.byte	0
	.uleb128	7
	.uleb128	46
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	17
	.uleb128	1
	.uleb128	18
	.uleb128	6
	.uleb128	63
	.uleb128	25
	.byte	0
	.byte	0
	.byte	0
	.section	.debug_line
.Lline_table_start:
