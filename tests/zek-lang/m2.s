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
	.word 0
	.word 10
	.word 20
	.word 30
	.word 40
	.word 50
	.word 60
	.word 70
	.word 80
	.word 90
	.globl	s
	.p2align	3
s:
	.byte 0x5c, 0x40, 0, 0
	.globl	emptyset
	.p2align	3
emptyset:
	.word 0
	.globl	ls
	.p2align	3
ls:
	.byte 0, 0, 0, 0, 0, 0, 0, 0x01
	.byte 0x80, 0, 0, 0, 0, 0, 0, 0
	.globl	hs
	.p2align	3
hs:
	.byte 0x80, 0, 0, 0x01
	.globl	r
	.p2align	3
r:
	.word 7
	.byte 0x41, 0, 0, 0
	.globl	text
	.p2align	3
text:
	.ascii "hello"
	.globl	ints
	.p2align	3
ints:
	.word 1
	.word 2
	.word 3
	.globl	word
	.p2align	3
word:
	.word text
	.word 4
	.globl	nums
	.p2align	3
nums:
	.word ints
	.word 2
	.globl	farchars
	.p2align	3
farchars:
	.word text
	.word 0x7fffffff
	.globl	farnums
	.p2align	3
farnums:
	.word a
	.word 0x7fffffff
	.globl	negative
	.p2align	3
negative:
	.word ints
	.word -5
	.globl	vastnums
	.p2align	3
vastnums:
	.word ints
	.word 0x7fffffff
	.word 0xffffffff
	.section	.debug_info
.Lcu_begin:
	.word	.Lcu_end-.Lcu_start
.Lcu_start:
	.half	4
	.word	.Labbrev
	.byte	4
	.uleb128	1
	.asciz	"hand-written"
	.byte	10
	.asciz	"m2.mod"
.Ldie_int:
	.uleb128	2
	.asciz	"INTEGER"
	.byte	5
	.byte	4
.Ldie_char:
	.uleb128	2
	.asciz	"CHAR"
	.byte	8
	.byte	1
.Ldie_pint:
	.uleb128	3
	.word	.Ldie_int-.Lcu_begin
	.byte	4
.Ldie_pchar:
	.uleb128	3
	.word	.Ldie_char-.Lcu_begin
	.byte	4
.Ldie_a10:
	.uleb128	4
	.word	.Ldie_int-.Lcu_begin
	.uleb128	5
	.sleb128	0
	.sleb128	9
	.byte	0
.Ldie_r031:
	.uleb128	6
	.word	.Ldie_int-.Lcu_begin
	.sleb128	0
	.sleb128	31
.Ldie_set:
	.uleb128	7
	.word	.Ldie_r031-.Lcu_begin
	.byte	4
.Ldie_r063:
	.uleb128	6
	.word	.Ldie_int-.Lcu_begin
	.sleb128	0
	.sleb128	63
.Ldie_r64127:
	.uleb128	6
	.word	.Ldie_int-.Lcu_begin
	.sleb128	64
	.sleb128	127
.Ldie_part0:
	.uleb128	7
	.word	.Ldie_r063-.Lcu_begin
	.byte	8
.Ldie_part1:
	.uleb128	7
	.word	.Ldie_r64127-.Lcu_begin
	.byte	8
.Ldie_longset:
	.uleb128	8
	.byte	16
	.uleb128	9
	.asciz	""
	.word	.Ldie_part0-.Lcu_begin
	.byte	0
	.uleb128	9
	.asciz	""
	.word	.Ldie_part1-.Lcu_begin
	.byte	8
	.byte	0
.Ldie_rhuge:
	.uleb128	6
	.word	.Ldie_int-.Lcu_begin
	.sleb128	0
	.sleb128	2147483647
.Ldie_hugeset:
	.uleb128	7
	.word	.Ldie_rhuge-.Lcu_begin
	.byte	4
.Ldie_rec:
	.uleb128	10
	.asciz	"R"
	.byte	8
	.uleb128	9
	.asciz	"a"
	.word	.Ldie_int-.Lcu_begin
	.byte	0
	.uleb128	9
	.asciz	"b"
	.word	.Ldie_char-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_ochars:
	.uleb128	8
	.byte	8
	.uleb128	9
	.asciz	"_m2_contents"
	.word	.Ldie_pchar-.Lcu_begin
	.byte	0
	.uleb128	9
	.asciz	"_m2_high"
	.word	.Ldie_int-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_oints:
	.uleb128	8
	.byte	8
	.uleb128	9
	.asciz	"_m2_contents"
	.word	.Ldie_pint-.Lcu_begin
	.byte	0
	.uleb128	9
	.asciz	"_m2_high"
	.word	.Ldie_int-.Lcu_begin
	.byte	4
	.byte	0
	.uleb128	11
	.asciz	"a"
	.word	.Ldie_a10-.Lcu_begin
	.byte	5
	.byte	3
	.word	a
	.uleb128	11
	.asciz	"s"
	.word	.Ldie_set-.Lcu_begin
	.byte	5
	.byte	3
	.word	s
	.uleb128	11
	.asciz	"empty"
	.word	.Ldie_set-.Lcu_begin
	.byte	5
	.byte	3
	.word	emptyset
	.uleb128	11
	.asciz	"ls"
	.word	.Ldie_longset-.Lcu_begin
	.byte	5
	.byte	3
	.word	ls
	.uleb128	11
	.asciz	"hs"
	.word	.Ldie_hugeset-.Lcu_begin
	.byte	5
	.byte	3
	.word	hs
	.uleb128	11
	.asciz	"r"
	.word	.Ldie_rec-.Lcu_begin
	.byte	5
	.byte	3
	.word	r
	.uleb128	11
	.asciz	"word"
	.word	.Ldie_ochars-.Lcu_begin
	.byte	5
	.byte	3
	.word	word
	.uleb128	11
	.asciz	"nums"
	.word	.Ldie_oints-.Lcu_begin
	.byte	5
	.byte	3
	.word	nums
	.uleb128	11
	.asciz	"farchars"
	.word	.Ldie_ochars-.Lcu_begin
	.byte	5
	.byte	3
	.word	farchars
	.uleb128	11
	.asciz	"farnums"
	.word	.Ldie_oints-.Lcu_begin
	.byte	5
	.byte	3
	.word	farnums
	.uleb128	11
	.asciz	"negative"
	.word	.Ldie_oints-.Lcu_begin
	.byte	5
	.byte	3
	.word	negative
	.uleb128	12
	.asciz	"main"
	.word	main
	.word	8
.Ldie_long:
	.uleb128	2
	.asciz	"LONGINT"
	.byte	5
	.byte	8
.Ldie_olong:
	.uleb128	8
	.byte	12
	.uleb128	9
	.asciz	"_m2_contents"
	.word	.Ldie_pint-.Lcu_begin
	.byte	0
	.uleb128	9
	.asciz	"_m2_high"
	.word	.Ldie_long-.Lcu_begin
	.byte	4
	.byte	0
	.uleb128	11
	.asciz	"vastnums"
	.word	.Ldie_olong-.Lcu_begin
	.byte	5
	.byte	3
	.word	vastnums
.Ldie_badset:
	.uleb128	7
	.word	.Ldie_rec-.Lcu_begin
	.byte	4
	.uleb128	11
	.asciz	"badset"
	.word	.Ldie_badset-.Lcu_begin
	.byte	5
	.byte	3
	.word	s
.Ldie_intpart:
	.uleb128	7
	.word	.Ldie_int-.Lcu_begin
	.byte	8
.Ldie_intlongset:
	.uleb128	8
	.byte	16
	.uleb128	9
	.asciz	""
	.word	.Ldie_intpart-.Lcu_begin
	.byte	0
	.uleb128	9
	.asciz	""
	.word	.Ldie_intpart-.Lcu_begin
	.byte	8
	.byte	0
	.uleb128	11
	.asciz	"intls"
	.word	.Ldie_intlongset-.Lcu_begin
	.byte	5
	.byte	3
	.word	ls
.Ldie_nothing:
	.uleb128	13
	.asciz	"NOTHING"
.Ldie_rnothing:
	.uleb128	6
	.word	.Ldie_nothing-.Lcu_begin
	.sleb128	0
	.sleb128	31
.Ldie_nset:
	.uleb128	7
	.word	.Ldie_rnothing-.Lcu_begin
	.byte	4
	.uleb128	14
	.asciz	"NSET"
	.word	.Ldie_nset-.Lcu_begin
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
	.uleb128	1
	.byte	1
	.uleb128	73
	.uleb128	19
	.byte	0
	.byte	0
	.uleb128	5
	.uleb128	33
	.byte	0
	.uleb128	34
	.uleb128	13
	.uleb128	47
	.uleb128	13
	.byte	0
	.byte	0
	.uleb128	6
	.uleb128	33
	.byte	0
	.uleb128	73
	.uleb128	19
	.uleb128	34
	.uleb128	13
	.uleb128	47
	.uleb128	13
	.byte	0
	.byte	0
	.uleb128	7
	.uleb128	32
	.byte	0
	.uleb128	73
	.uleb128	19
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	8
	.uleb128	19
	.byte	1
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	9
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
	.uleb128	10
	.uleb128	19
	.byte	1
	.uleb128	3
	.uleb128	8
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	11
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
	.uleb128	12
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
	.uleb128	13
	.uleb128	22
	.byte	0
	.uleb128	3
	.uleb128	8
	.byte	0
	.byte	0
	.uleb128	14
	.uleb128	22
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	73
	.uleb128	19
	.byte	0
	.byte	0
	.byte	0
	.section	.debug_line
.Lline_table_start:
