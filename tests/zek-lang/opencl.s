# Written by gen_more_fixtures.py; do not edit.
	.text
	.globl	main
	.type	main,@function
	.p2align	2
main:
	retl
	nop
	.size	main, 8
	.data
	.globl	a
	.p2align	3
a:
	.word 1, 2, 3, 4
	.globl	b
	.p2align	3
b:
	.word 4, 3, 2, 1
	.globl	w
	.p2align	3
w:
	.word 8, 9
	.globl	f
	.p2align	3
f:
	.single 0r0.5, 0r1.5, 0r2.5, 0r3.5
	.section	.debug_info
.Lcu_begin:
	.word	.Lcu_end-.Lcu_start
.Lcu_start:
	.half	4
	.word	.Labbrev
	.byte	4
	.uleb128	1
	.asciz	"hand-written"
	.byte	21
	.asciz	"kernel.cl"
.Ldie_int:
	.uleb128	2
	.asciz	"int"
	.byte	5
	.byte	4
.Ldie_float:
	.uleb128	2
	.asciz	"float"
	.byte	4
	.byte	4
.Ldie_int4:
	.uleb128	3
	.word	.Ldie_int-.Lcu_begin
	.asciz	"int4"
	.uleb128	4
	.sleb128	0
	.sleb128	3
	.byte	0
.Ldie_int2:
	.uleb128	3
	.word	.Ldie_int-.Lcu_begin
	.asciz	"int2"
	.uleb128	4
	.sleb128	0
	.sleb128	1
	.byte	0
.Ldie_float4:
	.uleb128	3
	.word	.Ldie_float-.Lcu_begin
	.asciz	"float4"
	.uleb128	4
	.sleb128	0
	.sleb128	3
	.byte	0
	.uleb128	5
	.asciz	"a"
	.word	.Ldie_int4-.Lcu_begin
	.byte	5
	.byte	3
	.word	a
	.uleb128	5
	.asciz	"b"
	.word	.Ldie_int4-.Lcu_begin
	.byte	5
	.byte	3
	.word	b
	.uleb128	5
	.asciz	"w"
	.word	.Ldie_int2-.Lcu_begin
	.byte	5
	.byte	3
	.word	w
	.uleb128	5
	.asciz	"f"
	.word	.Ldie_float4-.Lcu_begin
	.byte	5
	.byte	3
	.word	f
.Ldie_novec:
	.uleb128	3
	.word	.Ldie_int-.Lcu_begin
	.asciz	"novec"
	.uleb128	6
	.asciz	"X"
	.byte	0
	.byte	0
	.uleb128	5
	.asciz	"nv"
	.word	.Ldie_novec-.Lcu_begin
	.byte	5
	.byte	3
	.word	a
	.uleb128	7
	.asciz	"short_const"
	.word	.Ldie_float4-.Lcu_begin
	.byte	4
	.byte	63
	.byte	128
	.byte	0
	.byte	0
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
	.uleb128	1
	.byte	1
	.uleb128	73
	.uleb128	19
	.uleb128	3
	.uleb128	8
	.uleb128	8455
	.uleb128	25
	.byte	0
	.byte	0
	.uleb128	4
	.uleb128	33
	.byte	0
	.uleb128	34
	.uleb128	13
	.uleb128	47
	.uleb128	13
	.byte	0
	.byte	0
	.uleb128	5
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
	.uleb128	6
	.uleb128	40
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	28
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	7
	.uleb128	52
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	73
	.uleb128	19
	.uleb128	28
	.uleb128	10
	.byte	0
	.byte	0
	.byte	0
	.section	.debug_line
.Lline_table_start:
