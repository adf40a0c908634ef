# Written by gen_fixtures.py; do not edit.
	.text
	.globl	main
	.type	main,@function
	.p2align	2
main:
	retl
	nop
	.size	main, 8
	.data
	.globl	p
	.p2align	3
p:
	.single 0r1.5
	.single 0r2.5
	.globl	name
	.p2align	3
name:
	.ascii "fortran!"
	.globl	ip
	.p2align	3
ip:
	.word a
	.globl	a
	.p2align	3
a:
	.word 1
	.word 2
	.word 3
	.word 4
	.word 5
	.word 6
	.word 7
	.word 8
	.word 9
	.word 10
	.globl	b
	.p2align	3
b:
	.word 0
	.word 1
	.word 4
	.word 9
	.word 16
	.word 25
	.word 36
	.word 49
	.word 64
	.word 81
	.globl	m
	.p2align	3
m:
	.word 1
	.word 2
	.word 3
	.word 4
	.word 5
	.word 6
	.globl	flag
	.p2align	3
flag:
	.word 1
	.globl	rest
	.p2align	3
rest:
	.word 77
	.section	.debug_info
.Lcu_begin:
	.word	.Lcu_end-.Lcu_start
.Lcu_start:
	.half	4
	.word	.Labbrev
	.byte	4
	.uleb128	1
	.asciz	"hand-written"
	.byte	8
	.asciz	"fixture"
.Ldie_int:
	.uleb128	2
	.asciz	"integer"
	.byte	5
	.byte	4
.Ldie_real:
	.uleb128	2
	.asciz	"real"
	.byte	4
	.byte	4
.Ldie_char:
	.uleb128	2
	.asciz	"character"
	.byte	8
	.byte	1
.Ldie_logical:
	.uleb128	2
	.asciz	"logical"
	.byte	2
	.byte	4
.Ldie_point:
	.uleb128	3
	.asciz	"point"
	.byte	8
	.uleb128	4
	.asciz	"x"
	.word	.Ldie_real-.Lcu_begin
	.byte	0
	.uleb128	4
	.asciz	"y"
	.word	.Ldie_real-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_char8:
	.uleb128	5
	.word	.Ldie_char-.Lcu_begin
	.uleb128	6
	.sleb128	1
	.sleb128	8
	.byte	0
.Ldie_pint:
	.uleb128	7
	.word	.Ldie_int-.Lcu_begin
	.byte	4
.Ldie_a10:
	.uleb128	5
	.word	.Ldie_int-.Lcu_begin
	.uleb128	6
	.sleb128	1
	.sleb128	10
	.byte	0
.Ldie_a09:
	.uleb128	5
	.word	.Ldie_int-.Lcu_begin
	.uleb128	6
	.sleb128	0
	.sleb128	9
	.byte	0
.Ldie_m23:
	.uleb128	5
	.word	.Ldie_int-.Lcu_begin
	.uleb128	6
	.sleb128	1
	.sleb128	3
	.uleb128	6
	.sleb128	1
	.sleb128	2
	.byte	0
.Ldie_assumed:
	.uleb128	5
	.word	.Ldie_int-.Lcu_begin
	.uleb128	8
	.sleb128	1
	.byte	0
	.uleb128	9
	.asciz	"main"
	.word	main
	.word	8
	.uleb128	10
	.asciz	"p"
	.word	.Ldie_point-.Lcu_begin
	.byte	5
	.byte	3
	.word	p
	.uleb128	10
	.asciz	"name"
	.word	.Ldie_char8-.Lcu_begin
	.byte	5
	.byte	3
	.word	name
	.uleb128	10
	.asciz	"ip"
	.word	.Ldie_pint-.Lcu_begin
	.byte	5
	.byte	3
	.word	ip
	.uleb128	10
	.asciz	"a"
	.word	.Ldie_a10-.Lcu_begin
	.byte	5
	.byte	3
	.word	a
	.uleb128	10
	.asciz	"b"
	.word	.Ldie_a09-.Lcu_begin
	.byte	5
	.byte	3
	.word	b
	.uleb128	10
	.asciz	"m"
	.word	.Ldie_m23-.Lcu_begin
	.byte	5
	.byte	3
	.word	m
	.uleb128	10
	.asciz	"flag"
	.word	.Ldie_logical-.Lcu_begin
	.byte	5
	.byte	3
	.word	flag
	.uleb128	10
	.asciz	"rest"
	.word	.Ldie_assumed-.Lcu_begin
	.byte	5
	.byte	3
	.word	rest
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
	.uleb128	1
	.byte	1
	.uleb128	73
	.uleb128	19
	.byte	0
	.byte	0
	.uleb128	6
	.uleb128	33
	.byte	0
	.uleb128	34
	.uleb128	13
	.uleb128	47
	.uleb128	13
	.byte	0
	.byte	0
	.uleb128	7
	.uleb128	15
	.byte	0
	.uleb128	73
	.uleb128	19
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	8
	.uleb128	33
	.byte	0
	.uleb128	34
	.uleb128	13
	.byte	0
	.byte	0
	.uleb128	9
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
	.uleb128	10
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
	.byte	0
	.section	.debug_line
.Lline_table_start:
