# Written by gen_fixtures.py; do not edit.
	.text
	.file	1 "pascal.pas"
	.globl	main
	.type	main,@function
	.p2align	2
main:
	retl
	nop
	.size	main, 8
	.globl	_p_initialize
	.type	_p_initialize,@function
	.p2align	2
_p_initialize:
	retl
	nop
	.size	_p_initialize, 8
	.globl	_p__M0_main_program
	.type	_p__M0_main_program,@function
	.p2align	2
_p__M0_main_program:
	.loc	1 24 0
	retl
	nop
	.size	_p__M0_main_program, 8
	.data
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
	.globl	s
	.p2align	3
s:
	.byte 0x71, 0, 0, 0
	.globl	str
	.p2align	3
str:
	.byte 5
	.ascii "hello!!!"
	.globl	pstr
	.p2align	3
pstr:
	.word str
	.globl	huge
	.p2align	3
huge:
	.word 0xffffffff
	.ascii "xyzxyzxy"
	.globl	bad
	.p2align	3
bad:
	.word huge
	.globl	pt
	.p2align	3
pt:
	.word 3
	.word 4
	.section	.late,"aw"
	.p2align	8
	.globl	child
	.p2align	3
child:
	.word 6
	.word 7
	.word VMT_TCHILD
	.word 8
	.globl	VMT_TCHILD
	.p2align	3
VMT_TCHILD:
	.half 0, 0
	.word 0
	.half 0, 1
	.word _p_initialize
	.half 0, 2
	.word main
	.globl	FIRST
	.p2align	3
FIRST:
	.word 1
	.globl	near
	.p2align	3
near:
	.word 9
	.globl	far
	.p2align	3
far:
	.word 10
	.globl	vt_left
	.p2align	3
vt_left:
	.word 20
	.word 0
	.word 0
	.globl	vt_right
	.p2align	3
vt_right:
	.word 12
	.word -8
	.word 0
	.globl	diamond
	.p2align	3
diamond:
	.word vt_left+12
	.word 1
	.word vt_right+12
	.word 2
	.word 3
	.word 4
	.section	.debug_info
.Lcu_begin:
	.word	.Lcu_end-.Lcu_start
.Lcu_start:
	.half	4
	.word	.Labbrev
	.byte	4
	.uleb128	1
	.asciz	"hand-written"
	.byte	9
	.asciz	"pascal.pas"
	.word	.Lline_table_start
.Ldie_int:
	.uleb128	2
	.asciz	"integer"
	.byte	5
	.byte	4
.Ldie_char:
	.uleb128	2
	.asciz	"char"
	.byte	8
	.byte	1
.Ldie_byte:
	.uleb128	2
	.asciz	"byte"
	.byte	7
	.byte	1
.Ldie_a10:
	.uleb128	3
	.word	.Ldie_int-.Lcu_begin
	.uleb128	4
	.sleb128	1
	.sleb128	10
	.byte	0
.Ldie_r031:
	.uleb128	5
	.word	.Ldie_byte-.Lcu_begin
	.byte	0
	.byte	31
.Ldie_set:
	.uleb128	6
	.word	.Ldie_r031-.Lcu_begin
	.byte	4
.Ldie_chars8:
	.uleb128	3
	.word	.Ldie_char-.Lcu_begin
	.uleb128	4
	.sleb128	1
	.sleb128	8
	.byte	0
.Ldie_shortstr:
	.uleb128	7
	.asciz	"shortstring"
	.byte	9
	.uleb128	8
	.asciz	"length"
	.word	.Ldie_byte-.Lcu_begin
	.byte	0
	.uleb128	8
	.asciz	"st"
	.word	.Ldie_chars8-.Lcu_begin
	.byte	1
	.byte	0
.Ldie_pstr:
	.uleb128	9
	.word	.Ldie_shortstr-.Lcu_begin
	.byte	4
.Ldie_widestr:
	.uleb128	7
	.asciz	"widestring"
	.byte	12
	.uleb128	8
	.asciz	"length"
	.word	.Ldie_int-.Lcu_begin
	.byte	0
	.uleb128	8
	.asciz	"st"
	.word	.Ldie_chars8-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_pwide:
	.uleb128	9
	.word	.Ldie_widestr-.Lcu_begin
	.byte	4
.Ldie_tpoint:
	.uleb128	10
	.asciz	"TPOINT"
	.byte	8
	.uleb128	8
	.asciz	"X"
	.word	.Ldie_int-.Lcu_begin
	.byte	0
	.uleb128	8
	.asciz	"Y"
	.word	.Ldie_int-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_short:
	.uleb128	2
	.asciz	"smallint"
	.byte	5
	.byte	2
.Ldie_proc:
	.uleb128	11
.Ldie_pproc:
	.uleb128	9
	.word	.Ldie_proc-.Lcu_begin
	.byte	4
.Ldie_vtentry:
	.uleb128	7
	.asciz	"__vtbl_ptr_type"
	.byte	8
	.uleb128	8
	.asciz	"delta"
	.word	.Ldie_short-.Lcu_begin
	.byte	0
	.uleb128	8
	.asciz	"index"
	.word	.Ldie_short-.Lcu_begin
	.byte	2
	.uleb128	8
	.asciz	"pfn"
	.word	.Ldie_pproc-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_vtable3:
	.uleb128	3
	.word	.Ldie_vtentry-.Lcu_begin
	.uleb128	4
	.sleb128	0
	.sleb128	2
	.byte	0
.Ldie_pvtable:
	.uleb128	9
	.word	.Ldie_vtable3-.Lcu_begin
	.byte	4
.Ldie_tchild:
	.uleb128	10
	.asciz	"TCHILD"
	.byte	16
	.uleb128	12
	.word	.Ldie_tpoint-.Lcu_begin
	.byte	0
	.uleb128	8
	.asciz	"VMT"
	.word	.Ldie_pvtable-.Lcu_begin
	.byte	8
	.uleb128	8
	.asciz	"Z"
	.word	.Ldie_int-.Lcu_begin
	.byte	12
	.byte	0
.Ldie_tnode:
	.uleb128	10
	.asciz	"TNODE"
	.byte	4
	.uleb128	8
	.asciz	"V"
	.word	.Ldie_int-.Lcu_begin
	.byte	0
	.uleb128	13
	.asciz	"FIRST"
	.word	.Ldie_tnode-.Lcu_begin
	.byte	0
.Ldie_tnear:
	.uleb128	10
	.asciz	"TNEAR"
	.byte	4
	.uleb128	14
	.word	.Ldie_tpoint-.Lcu_begin
	.sleb128	-48
	.uleb128	8
	.asciz	"W"
	.word	.Ldie_int-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_tfar:
	.uleb128	10
	.asciz	"TFAR"
	.byte	4
	.uleb128	14
	.word	.Ldie_tpoint-.Lcu_begin
	.sleb128	4096
	.uleb128	8
	.asciz	"W"
	.word	.Ldie_int-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_ttop:
	.uleb128	10
	.asciz	"TTOP"
	.byte	4
	.uleb128	8
	.asciz	"T"
	.word	.Ldie_int-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_tleft:
	.uleb128	10
	.asciz	"TLEFT"
	.byte	12
	.uleb128	15
	.word	.Ldie_ttop-.Lcu_begin
	.sleb128	-12
	.byte	1
	.uleb128	8
	.asciz	"_vptr.TLEFT"
	.word	.Ldie_pu32-.Lcu_begin
	.byte	0
	.uleb128	8
	.asciz	"L"
	.word	.Ldie_int-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_tright:
	.uleb128	10
	.asciz	"TRIGHT"
	.byte	12
	.uleb128	15
	.word	.Ldie_ttop-.Lcu_begin
	.sleb128	-12
	.byte	1
	.uleb128	8
	.asciz	"_vptr.TRIGHT"
	.word	.Ldie_pu32-.Lcu_begin
	.byte	0
	.uleb128	8
	.asciz	"R"
	.word	.Ldie_int-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_tbottom:
	.uleb128	10
	.asciz	"TBOTTOM"
	.byte	24
	.uleb128	12
	.word	.Ldie_tleft-.Lcu_begin
	.byte	0
	.uleb128	12
	.word	.Ldie_tright-.Lcu_begin
	.byte	8
	.uleb128	8
	.asciz	"B"
	.word	.Ldie_int-.Lcu_begin
	.byte	16
	.byte	0
.Ldie_pu32:
	.uleb128	9
	.word	.Ldie_int-.Lcu_begin
	.byte	4
	.uleb128	16
	.asciz	"_p__M0_main_program"
	.word	_p__M0_main_program
	.word	8
	.uleb128	17
	.asciz	"a"
	.word	.Ldie_a10-.Lcu_begin
	.byte	5
	.byte	3
	.word	a
	.uleb128	17
	.asciz	"s"
	.word	.Ldie_set-.Lcu_begin
	.byte	5
	.byte	3
	.word	s
	.uleb128	17
	.asciz	"str"
	.word	.Ldie_shortstr-.Lcu_begin
	.byte	5
	.byte	3
	.word	str
	.uleb128	17
	.asciz	"pstr"
	.word	.Ldie_pstr-.Lcu_begin
	.byte	5
	.byte	3
	.word	pstr
	.uleb128	17
	.asciz	"bad"
	.word	.Ldie_pwide-.Lcu_begin
	.byte	5
	.byte	3
	.word	bad
	.uleb128	17
	.asciz	"huge"
	.word	.Ldie_widestr-.Lcu_begin
	.byte	5
	.byte	3
	.word	huge
	.uleb128	17
	.asciz	"pt"
	.word	.Ldie_tpoint-.Lcu_begin
	.byte	5
	.byte	3
	.word	pt
	.uleb128	17
	.asciz	"child"
	.word	.Ldie_tchild-.Lcu_begin
	.byte	5
	.byte	3
	.word	child
	.uleb128	17
	.asciz	"VMT_TCHILD"
	.word	.Ldie_vtable3-.Lcu_begin
	.byte	5
	.byte	3
	.word	VMT_TCHILD
	.uleb128	17
	.asciz	"FIRST"
	.word	.Ldie_tnode-.Lcu_begin
	.byte	5
	.byte	3
	.word	FIRST
	.uleb128	17
	.asciz	"near"
	.word	.Ldie_tnear-.Lcu_begin
	.byte	5
	.byte	3
	.word	near
	.uleb128	17
	.asciz	"far"
	.word	.Ldie_tfar-.Lcu_begin
	.byte	5
	.byte	3
	.word	far
	.uleb128	17
	.asciz	"diamond"
	.word	.Ldie_tbottom-.Lcu_begin
	.byte	5
	.byte	3
	.word	diamond
.Ldie_tbadbase:
	.uleb128	10
	.asciz	"TBADBASE"
	.byte	8
	.uleb128	12
	.word	.Ldie_int-.Lcu_begin
	.byte	0
	.uleb128	8
	.asciz	"W"
	.word	.Ldie_int-.Lcu_begin
	.byte	4
	.byte	0
	.uleb128	17
	.asciz	"badbase"
	.word	.Ldie_tbadbase-.Lcu_begin
	.byte	5
	.byte	3
	.word	pt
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
	.uleb128	16
	.uleb128	23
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
	.uleb128	33
	.byte	0
	.uleb128	73
	.uleb128	19
	.uleb128	34
	.uleb128	11
	.uleb128	47
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	6
	.uleb128	32
	.byte	0
	.uleb128	73
	.uleb128	19
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	7
	.uleb128	19
	.byte	1
	.uleb128	3
	.uleb128	8
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	8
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
	.uleb128	9
	.uleb128	15
	.byte	0
	.uleb128	73
	.uleb128	19
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	10
	.uleb128	2
	.byte	1
	.uleb128	3
	.uleb128	8
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	11
	.uleb128	21
	.byte	0
	.byte	0
	.byte	0
	.uleb128	12
	.uleb128	28
	.byte	0
	.uleb128	73
	.uleb128	19
	.uleb128	56
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	13
	.uleb128	13
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	73
	.uleb128	19
	.uleb128	63
	.uleb128	25
	.uleb128	60
	.uleb128	25
	.byte	0
	.byte	0
	.uleb128	14
	.uleb128	28
	.byte	0
	.uleb128	73
	.uleb128	19
	.uleb128	56
	.uleb128	13
	.byte	0
	.byte	0
	.uleb128	15
	.uleb128	28
	.byte	0
	.uleb128	73
	.uleb128	19
	.uleb128	56
	.uleb128	13
	.uleb128	76
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	16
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
	.uleb128	17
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
