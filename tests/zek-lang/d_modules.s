# Written by gen_more_fixtures.py; do not edit.
	.text
	.globl	main
	.type	main,@function
	.p2align	2
main:
	save	%sp, -96, %sp
	call	app_util_f
	nop
	ret
	restore
	.size	main, 20
	.globl	app_util_f
	.type	app_util_f,@function
	.p2align	2
app_util_f:
	retl
	nop
	.size	app_util_f, 8
	.globl	std_stdio_writeln
	.type	std_stdio_writeln,@function
	.p2align	2
std_stdio_writeln:
	retl
	nop
	.size	std_stdio_writeln, 8
	.data
	.globl	std_stdio_counter
	.p2align	3
std_stdio_counter:
	.word 7
	.globl	std_stdio_readln
	.p2align	3
std_stdio_readln:
	.word 8
	.globl	std_math_pi_int
	.p2align	3
std_math_pi_int:
	.word 3
	.globl	app_shadow
	.p2align	3
app_shadow:
	.word 1
	.globl	app_outer
	.p2align	3
app_outer:
	.word 5
	.globl	app_util_shadow
	.p2align	3
app_util_shadow:
	.word 2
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
.Ldie_stdio:
	.uleb128	3
	.asciz	"std.stdio"
.Ldie_counter_decl:
	.uleb128	4
	.asciz	"counter"
	.word	.Ldie_int-.Lcu_begin
	.byte	5
	.byte	3
	.word	std_stdio_counter
	.uleb128	4
	.asciz	"readln"
	.word	.Ldie_int-.Lcu_begin
	.byte	5
	.byte	3
	.word	std_stdio_readln
.Ldie_writeln:
	.uleb128	5
	.asciz	"writeln"
	.word	std_stdio_writeln
	.word	8
	.byte	0
.Ldie_math:
	.uleb128	3
	.asciz	"std.math"
	.uleb128	4
	.asciz	"pi_int"
	.word	.Ldie_int-.Lcu_begin
	.byte	5
	.byte	3
	.word	std_math_pi_int
	.byte	0
.Ldie_app:
	.uleb128	3
	.asciz	"app"
	.uleb128	4
	.asciz	"shadow"
	.word	.Ldie_int-.Lcu_begin
	.byte	5
	.byte	3
	.word	app_shadow
	.uleb128	4
	.asciz	"outer"
	.word	.Ldie_int-.Lcu_begin
	.byte	5
	.byte	3
	.word	app_outer
	.byte	0
.Ldie_util:
	.uleb128	3
	.asciz	"app.util"
	.uleb128	4
	.asciz	"shadow"
	.word	.Ldie_int-.Lcu_begin
	.byte	5
	.byte	3
	.word	app_util_shadow
	.uleb128	6
	.word	.Ldie_math-.Lcu_begin
	.uleb128	7
	.asciz	"io"
	.word	.Ldie_stdio-.Lcu_begin
	.uleb128	8
	.word	.Ldie_counter_decl-.Lcu_begin
	.uleb128	7
	.asciz	"w"
	.word	.Ldie_writeln-.Lcu_begin
	.uleb128	5
	.asciz	"f"
	.word	app_util_f
	.word	8
	.byte	0
	.uleb128	5
	.asciz	"main"
	.word	main
	.word	20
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
	.uleb128	30
	.byte	1
	.uleb128	3
	.uleb128	8
	.byte	0
	.byte	0
	.uleb128	4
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
	.uleb128	5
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
	.uleb128	6
	.uleb128	58
	.byte	0
	.uleb128	24
	.uleb128	19
	.byte	0
	.byte	0
	.uleb128	7
	.uleb128	8
	.byte	0
	.uleb128	3
	.uleb128	8
	.uleb128	24
	.uleb128	19
	.byte	0
	.byte	0
	.uleb128	8
	.uleb128	8
	.byte	0
	.uleb128	24
	.uleb128	19
	.byte	0
	.byte	0
	.byte	0
	.section	.debug_line
.Lline_table_start:
