# Written by gen_more_fixtures.py; do not edit.
	.text
	.globl	"main"
	.type	"main",@function
	.p2align	2
"main":
	retl
	nop
	.size	"main", 8
	.globl	"D main"
	.type	"D main",@function
	.p2align	2
"D main":
	retl
	nop
	.size	"D main", 8
	.globl	"_D3app4util3fooFZv"
	.type	"_D3app4util3fooFZv",@function
	.p2align	2
"_D3app4util3fooFZv":
	retl
	nop
	.size	"_D3app4util3fooFZv", 8
	.data
	.globl	elements
	.p2align	3
elements:
	.word 10
	.word 20
	.word 30
	.globl	text
	.p2align	3
text:
	.ascii "hello"
	.globl	arr
	.p2align	3
arr:
	.word 3
	.word elements
	.globl	str
	.p2align	3
str:
	.word 5
	.word text
	.globl	empty
	.p2align	3
empty:
	.word 0
	.word elements
	.globl	huge
	.p2align	3
huge:
	.word 0x7fffffff
	.word elements
	.globl	negative
	.p2align	3
negative:
	.word 0xffffffff
	.word elements
	.globl	fakevar
	.p2align	3
fakevar:
	.word 0x3fc00000
	.word elements
	.section	.debug_info
.Lcu_begin:
	.word	.Lcu_end-.Lcu_start
.Lcu_start:
	.half	4
	.word	.Labbrev
	.byte	4
	.uleb128	1
	.asciz	"hand-written"
	.byte	19
	.asciz	"app.d"
.Ldie_int:
	.uleb128	2
	.asciz	"int"
	.byte	5
	.byte	4
.Ldie_char:
	.uleb128	2
	.asciz	"char"
	.byte	8
	.byte	1
.Ldie_size_t:
	.uleb128	2
	.asciz	"uint"
	.byte	7
	.byte	4
.Ldie_float:
	.uleb128	2
	.asciz	"float"
	.byte	4
	.byte	4
.Ldie_pint:
	.uleb128	3
	.word	.Ldie_int-.Lcu_begin
	.byte	4
.Ldie_pchar:
	.uleb128	3
	.word	.Ldie_char-.Lcu_begin
	.byte	4
.Ldie_ints:
	.uleb128	4
	.asciz	"int[]"
	.byte	8
	.uleb128	5
	.asciz	"length"
	.word	.Ldie_size_t-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"ptr"
	.word	.Ldie_pint-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_string:
	.uleb128	4
	.asciz	"string"
	.byte	8
	.uleb128	5
	.asciz	"length"
	.word	.Ldie_size_t-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"ptr"
	.word	.Ldie_pchar-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_fake:
	.uleb128	4
	.asciz	"Fake"
	.byte	8
	.uleb128	5
	.asciz	"length"
	.word	.Ldie_float-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"ptr"
	.word	.Ldie_pint-.Lcu_begin
	.byte	4
	.byte	0
	.uleb128	6
	.asciz	"arr"
	.word	.Ldie_ints-.Lcu_begin
	.byte	5
	.byte	3
	.word	arr
	.uleb128	6
	.asciz	"str"
	.word	.Ldie_string-.Lcu_begin
	.byte	5
	.byte	3
	.word	str
	.uleb128	6
	.asciz	"empty"
	.word	.Ldie_ints-.Lcu_begin
	.byte	5
	.byte	3
	.word	empty
	.uleb128	6
	.asciz	"huge"
	.word	.Ldie_ints-.Lcu_begin
	.byte	5
	.byte	3
	.word	huge
	.uleb128	6
	.asciz	"negative"
	.word	.Ldie_ints-.Lcu_begin
	.byte	5
	.byte	3
	.word	negative
	.uleb128	6
	.asciz	"fake"
	.word	.Ldie_fake-.Lcu_begin
	.byte	5
	.byte	3
	.word	fakevar
.Ldie_beyond:
	.uleb128	4
	.asciz	"int[]"
	.byte	4
	.uleb128	5
	.asciz	"length"
	.word	.Ldie_size_t-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"ptr"
	.word	.Ldie_pint-.Lcu_begin
	.byte	8
	.byte	0
.Ldie_nopointer:
	.uleb128	4
	.asciz	"int[]"
	.byte	8
	.uleb128	5
	.asciz	"length"
	.word	.Ldie_size_t-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"ptr"
	.word	.Ldie_int-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_tight:
	.uleb128	4
	.asciz	"int[]"
	.byte	4
	.uleb128	5
	.asciz	"length"
	.word	.Ldie_size_t-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"ptr"
	.word	.Ldie_pint-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_ulong:
	.uleb128	2
	.asciz	"ulong"
	.byte	7
	.byte	8
.Ldie_size8:
	.uleb128	7
	.asciz	"size8"
	.word	.Ldie_ulong-.Lcu_begin
.Ldie_named:
	.uleb128	4
	.asciz	"int[]"
	.byte	4
	.uleb128	5
	.asciz	"length"
	.word	.Ldie_size8-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"ptr"
	.word	.Ldie_pint-.Lcu_begin
	.byte	0
	.byte	0
	.uleb128	6
	.asciz	"named"
	.word	.Ldie_named-.Lcu_begin
	.byte	5
	.byte	3
	.word	arr
	.uleb128	6
	.asciz	"beyond"
	.word	.Ldie_beyond-.Lcu_begin
	.byte	5
	.byte	3
	.word	arr
	.uleb128	6
	.asciz	"tight"
	.word	.Ldie_tight-.Lcu_begin
	.byte	5
	.byte	3
	.word	arr
	.uleb128	6
	.asciz	"nopointer"
	.word	.Ldie_nopointer-.Lcu_begin
	.byte	5
	.byte	3
	.word	arr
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
	.uleb128	22
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	73
	.uleb128	19
	.byte	0
	.byte	0
	.byte	0
