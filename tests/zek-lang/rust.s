# Written by gen_fixtures.py; do not edit.
	.text
	.globl	main
	.type	main,@function
	.p2align	2
main:
	retl
	nop
	.size	main, 8
	.globl	point_norm
	.type	point_norm,@function
	.p2align	2
point_norm:
	retl
	nop
	.size	point_norm, 8
	.data
	.globl	point
	.p2align	3
point:
	.word 1
	.word 2
	.globl	meters
	.p2align	3
meters:
	.word 5
	.globl	pair
	.p2align	3
pair:
	.word 7
	.byte 8
	.byte 0, 0, 0
	.globl	hello
	.p2align	3
hello:
	.ascii "hello"
	.globl	text
	.p2align	3
text:
	.word hello
	.word 5
	.globl	ints
	.p2align	3
ints:
	.word 10
	.word 20
	.word 30
	.globl	numbers
	.p2align	3
numbers:
	.word ints
	.word 3
	.globl	bytes
	.p2align	3
bytes:
	.byte 1, 2, 3, 4
	.globl	e_a
	.p2align	3
e_a:
	.word 0
	.word 0
	.globl	e_b
	.p2align	3
e_b:
	.word 1
	.word 42
	.globl	e_c
	.p2align	3
e_c:
	.word 2
	.byte 9
	.byte 0, 0, 0
	.section	.late,"aw"
	.p2align	8
	.globl	vtable_point
	.p2align	3
vtable_point:
	.word 0
	.word 8
	.word 4
	.globl	shape
	.p2align	3
shape:
	.word point
	.word vtable_point
	.globl	stray
	.p2align	3
stray:
	.word point
	.word ints
	.section	.debug_info
.Lcu_begin:
	.word	.Lcu_end-.Lcu_start
.Lcu_start:
	.half	4
	.word	.Labbrev
	.byte	4
	.uleb128	1
	.asciz	"hand-written"
	.byte	28
	.asciz	"fixture"
.Ldie_i32:
	.uleb128	2
	.asciz	"i32"
	.byte	5
	.byte	4
.Ldie_u8:
	.uleb128	2
	.asciz	"u8"
	.byte	7
	.byte	1
.Ldie_usize:
	.uleb128	2
	.asciz	"usize"
	.byte	7
	.byte	4
.Ldie_pu8:
	.uleb128	3
	.word	.Ldie_u8-.Lcu_begin
	.byte	4
.Ldie_pi32:
	.uleb128	3
	.word	.Ldie_i32-.Lcu_begin
	.byte	4
.Ldie_point:
	.uleb128	4
	.asciz	"Point"
	.byte	8
	.uleb128	5
	.asciz	"x"
	.word	.Ldie_i32-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"y"
	.word	.Ldie_i32-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_meters:
	.uleb128	4
	.asciz	"Meters"
	.byte	4
	.uleb128	5
	.asciz	"__0"
	.word	.Ldie_i32-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_tuple:
	.uleb128	4
	.asciz	"(i32, u8)"
	.byte	8
	.uleb128	5
	.asciz	"__0"
	.word	.Ldie_i32-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"__1"
	.word	.Ldie_u8-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_str:
	.uleb128	4
	.asciz	"&str"
	.byte	8
	.uleb128	5
	.asciz	"data_ptr"
	.word	.Ldie_pu8-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"length"
	.word	.Ldie_usize-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_slice:
	.uleb128	4
	.asciz	"&[i32]"
	.byte	8
	.uleb128	5
	.asciz	"data_ptr"
	.word	.Ldie_pi32-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"length"
	.word	.Ldie_usize-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_bytes4:
	.uleb128	6
	.word	.Ldie_u8-.Lcu_begin
	.uleb128	7
	.sleb128	0
	.sleb128	3
	.byte	0
.Ldie_ints3:
	.uleb128	6
	.word	.Ldie_i32-.Lcu_begin
	.uleb128	7
	.sleb128	0
	.sleb128	2
	.byte	0
	.uleb128	8
	.asciz	"m"
.Ldie_disr:
	.uleb128	9
	.asciz	"E"
	.byte	4
	.uleb128	10
	.asciz	"A"
	.byte	0
	.uleb128	10
	.asciz	"B"
	.byte	1
	.uleb128	10
	.asciz	"C"
	.byte	2
	.byte	0
.Ldie_va:
	.uleb128	4
	.asciz	"A"
	.byte	8
	.uleb128	5
	.asciz	"RUST$ENUM$DISR"
	.word	.Ldie_disr-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_vb:
	.uleb128	4
	.asciz	"B"
	.byte	8
	.uleb128	5
	.asciz	"RUST$ENUM$DISR"
	.word	.Ldie_disr-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"__0"
	.word	.Ldie_i32-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_vc:
	.uleb128	4
	.asciz	"C"
	.byte	8
	.uleb128	5
	.asciz	"RUST$ENUM$DISR"
	.word	.Ldie_disr-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"x"
	.word	.Ldie_u8-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_e:
	.uleb128	11
	.asciz	"E"
	.byte	8
	.uleb128	5
	.asciz	""
	.word	.Ldie_va-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	""
	.word	.Ldie_vb-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	""
	.word	.Ldie_vc-.Lcu_begin
	.byte	0
	.byte	0
	.byte	0
	.uleb128	12
	.asciz	"main"
	.word	main
	.word	8
.Ldie_ppoint:
	.uleb128	3
	.word	.Ldie_point-.Lcu_begin
	.byte	4
	.uleb128	13
	.asciz	"Point::norm"
	.word	point_norm
	.word	8
	.word	.Ldie_i32-.Lcu_begin
	.uleb128	14
	.asciz	"self"
	.word	.Ldie_ppoint-.Lcu_begin
	.byte	0
	.uleb128	15
	.asciz	"point"
	.word	.Ldie_point-.Lcu_begin
	.byte	5
	.byte	3
	.word	point
	.uleb128	15
	.asciz	"meters"
	.word	.Ldie_meters-.Lcu_begin
	.byte	5
	.byte	3
	.word	meters
	.uleb128	15
	.asciz	"pair"
	.word	.Ldie_tuple-.Lcu_begin
	.byte	5
	.byte	3
	.word	pair
	.uleb128	15
	.asciz	"text"
	.word	.Ldie_str-.Lcu_begin
	.byte	5
	.byte	3
	.word	text
	.uleb128	15
	.asciz	"numbers"
	.word	.Ldie_slice-.Lcu_begin
	.byte	5
	.byte	3
	.word	numbers
	.uleb128	15
	.asciz	"bytes"
	.word	.Ldie_bytes4-.Lcu_begin
	.byte	5
	.byte	3
	.word	bytes
	.uleb128	15
	.asciz	"ints"
	.word	.Ldie_ints3-.Lcu_begin
	.byte	5
	.byte	3
	.word	ints
	.uleb128	15
	.asciz	"e_a"
	.word	.Ldie_e-.Lcu_begin
	.byte	5
	.byte	3
	.word	e_a
	.uleb128	15
	.asciz	"e_b"
	.word	.Ldie_e-.Lcu_begin
	.byte	5
	.byte	3
	.word	e_b
	.uleb128	15
	.asciz	"e_c"
	.word	.Ldie_e-.Lcu_begin
	.byte	5
	.byte	3
	.word	e_c
.Ldie_vt:
	.uleb128	16
	.asciz	"vtable"
	.byte	12
	.word	.Ldie_point-.Lcu_begin
	.uleb128	5
	.asciz	"drop"
	.word	.Ldie_usize-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"size"
	.word	.Ldie_usize-.Lcu_begin
	.byte	4
	.uleb128	5
	.asciz	"align"
	.word	.Ldie_usize-.Lcu_begin
	.byte	8
	.byte	0
.Ldie_pvt:
	.uleb128	3
	.word	.Ldie_vt-.Lcu_begin
	.byte	4
.Ldie_dyn:
	.uleb128	4
	.asciz	"&dyn m::Shape"
	.byte	8
	.uleb128	5
	.asciz	"pointer"
	.word	.Ldie_pu8-.Lcu_begin
	.byte	0
	.uleb128	5
	.asciz	"vtable"
	.word	.Ldie_pvt-.Lcu_begin
	.byte	4
	.byte	0
	.uleb128	15
	.asciz	"vtable_point"
	.word	.Ldie_vt-.Lcu_begin
	.byte	5
	.byte	3
	.word	vtable_point
	.uleb128	15
	.asciz	"shape"
	.word	.Ldie_dyn-.Lcu_begin
	.byte	5
	.byte	3
	.word	shape
	.uleb128	15
	.asciz	"stray"
	.word	.Ldie_dyn-.Lcu_begin
	.byte	5
	.byte	3
	.word	stray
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
	.uleb128	57
	.byte	1
	.uleb128	3
	.uleb128	8
	.byte	0
	.byte	0
	.uleb128	9
	.uleb128	4
	.byte	1
	.uleb128	3
	.uleb128	8
	.uleb128	11
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	10
	.uleb128	40
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	28
	.uleb128	11
	.byte	0
	.byte	0
	.uleb128	11
	.uleb128	23
	.byte	1
	.uleb128	3
	.uleb128	8
	.uleb128	11
	.uleb128	11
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
	.uleb128	46
	.byte	1
	.uleb128	3
	.uleb128	8
	.uleb128	17
	.uleb128	1
	.uleb128	18
	.uleb128	6
	.uleb128	73
	.uleb128	19
	.byte	0
	.byte	0
	.uleb128	14
	.uleb128	5
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	73
	.uleb128	19
	.byte	0
	.byte	0
	.uleb128	15
	.uleb128	52
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	73
	.uleb128	19
	.uleb128	2
	.uleb128	24
	.byte	0
	.byte	0
	.uleb128	16
	.uleb128	19
	.byte	1
	.uleb128	3
	.uleb128	8
	.uleb128	11
	.uleb128	11
	.uleb128	29
	.uleb128	19
	.byte	0
	.byte	0
	.byte	0
	.section	.debug_line
.Lline_table_start:
