# Written by gen_more_fixtures.py; do not edit.
	.text
	.globl	main
	.type	main,@function
	.p2align	2
main:
	retl
	nop
	.size	main, 8
	.globl	go.main.Foo.N6_main.T
	.type	go.main.Foo.N6_main.T,@function
	.p2align	2
go.main.Foo.N6_main.T:
	retl
	nop
	.size	go.main.Foo.N6_main.T, 8
	.globl	go.main.Bar.pN6_main.T
	.type	go.main.Bar.pN6_main.T,@function
	.p2align	2
go.main.Bar.pN6_main.T:
	retl
	nop
	.size	go.main.Bar.pN6_main.T, 8
	.globl	main.main
	.type	main.main,@function
	.p2align	2
main.main:
	retl
	nop
	.size	main.main, 8
	.data
	.globl	text
	.p2align	3
text:
	.ascii "hello"
	.globl	s
	.p2align	3
s:
	.word text
	.word 5
	.globl	bad
	.p2align	3
bad:
	.word text
	.word -1
	.globl	name
	.p2align	3
name:
	.ascii "gogo"
	.section	.debug_info
.Lcu_begin:
	.word	.Lcu_end-.Lcu_start
.Lcu_start:
	.half	4
	.word	.Labbrev
	.byte	4
	.uleb128	1
	.asciz	"hand-written"
	.byte	22
	.asciz	"main.go"
.Ldie_int:
	.uleb128	2
	.asciz	"int"
	.byte	5
	.byte	4
.Ldie_uint8:
	.uleb128	2
	.asciz	"uint8"
	.byte	7
	.byte	1
.Ldie_char:
	.uleb128	2
	.asciz	"char"
	.byte	8
	.byte	1
.Ldie_pu8:
	.uleb128	3
	.word	.Ldie_uint8-.Lcu_begin
	.byte	4
.Ldie_string:
	.uleb128	4
	.asciz	"string"
	.byte	8
	.uleb128	5
	.asciz	"__data"
	.word	.Ldie_pu8-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"__length"
	.word	.Ldie_int-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_chars:
	.uleb128	6
	.word	.Ldie_char-.Lcu_begin
	.uleb128	7
	.sleb128	0
	.sleb128	3
	.byte	0
	.uleb128	8
	.asciz	"s"
	.word	.Ldie_string-.Lcu_begin
	.byte	5
	.byte	3
	.word	s
	.uleb128	8
	.asciz	"bad"
	.word	.Ldie_string-.Lcu_begin
	.byte	5
	.byte	3
	.word	bad
	.uleb128	8
	.asciz	"name"
	.word	.Ldie_chars-.Lcu_begin
	.byte	5
	.byte	3
	.word	name
	.uleb128	9
	.asciz	"go.main.Foo.N6_main.T"
	.word	go.main.Foo.N6_main.T
	.word	8
	.uleb128	9
	.asciz	"go.main.Bar.pN6_main.T"
	.word	go.main.Bar.pN6_main.T
	.word	8
	.uleb128	9
	.asciz	"main.main"
	.word	main.main
	.word	8
.Ldie_selfish:
	.uleb128	4
	.asciz	"string"
	.byte	8
	.uleb128	5
	.asciz	"__data"
	.word	.Ldie_pu8-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"__length"
	.word	.Ldie_selfish-.Lcu_begin
	.byte	0
	.byte	0
	.uleb128	8
	.asciz	"selfish"
	.word	.Ldie_selfish-.Lcu_begin
	.byte	5
	.byte	3
	.word	s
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
	.uleb128	15
	.byte	0
	.uleb128	73
	.uleb128	19
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	4
	.uleb128	19
	.byte	1
	.uleb128	3
	.uleb128	8
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	5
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
	.uleb128	6
	.uleb128	1
	.byte	1
	.uleb128	73
	.uleb128	19
	.byte	0
	.byte	0
	.uleb128	7
	.uleb128	33
	.byte	0
	.uleb128	34
	.uleb128	13
	.uleb128	47
	.uleb128	13
	.byte	0
	.byte	0
	.uleb128	8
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
	.byte	0
	.section	.debug_line
.Lline_table_start:
