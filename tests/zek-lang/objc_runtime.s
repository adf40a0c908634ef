# Written by gen_more_fixtures.py; do not edit.
	.text
	.file	1 "runtime.m"
	.globl	main
	.type	main,@function
	.p2align	2
main:
	.loc	1 10 0
	save	%sp, -96, %sp
	.loc	1 11 0
	set	foo_object, %o0
	set	sel_bar, %o1
	call	objc_msgSend
	nop
	.loc	1 12 0
	set	cyclic_object, %o0
	set	sel_bar, %o1
	call	objc_msgSend
	nop
	.loc	1 13 0
	ret
	restore
	.size	main, 60
	.globl	_i_Foo__bar
	.type	_i_Foo__bar,@function
	.p2align	2
_i_Foo__bar:
	.loc	1 20 0
	retl
	nop
	.size	_i_Foo__bar, 8
	.section	.text.runtime,"ax",@progbits
	.globl	objc_msgSend
	.type	objc_msgSend,@function
	.p2align	2
objc_msgSend:
	set	_i_Foo__bar, %g1
	jmp	%g1
	nop
	.size	objc_msgSend, 16
	.globl	_NSPrintForDebugger
	.type	_NSPrintForDebugger,@function
	.p2align	2
_NSPrintForDebugger:
	set	description, %o0
	retl
	nop
	.size	_NSPrintForDebugger, 16
	.globl	objc_lookup_class
	.type	objc_lookup_class,@function
	.p2align	2
objc_lookup_class:
	set	foo_class, %o0
	retl
	nop
	.size	objc_lookup_class, 16
	.globl	sel_getUid
	.type	sel_getUid,@function
	.p2align	2
sel_getUid:
	set	sel_bar, %o0
	retl
	nop
	.size	sel_getUid, 16
	.data
	.globl	sel_bar
	.p2align	3
sel_bar:
	.asciz "bar"
	.globl	description
	.p2align	3
description:
	.asciz "<Foo: the receiver>"
	.globl	foo_methods
	.p2align	3
foo_methods:
	.word 0
	.word 1
	.word sel_bar, 0, _i_Foo__bar
	.globl	foo_lists
	.p2align	3
foo_lists:
	.word foo_methods, 0
	.globl	foo_class
	.p2align	3
foo_class:
	.word 0, 0, 0, 0, 0, 0, 0, foo_lists, 0, 0
	.globl	foo_object
	.p2align	3
foo_object:
	.word foo_class
	.globl	no_lists
	.p2align	3
no_lists:
	.word 0
	.globl	cyclic_a
	.p2align	3
cyclic_a:
	.word 0, cyclic_b, 0, 0, 0, 0, 0, no_lists, 0, 0
	.globl	cyclic_b
	.p2align	3
cyclic_b:
	.word 0, cyclic_a, 0, 0, 0, 0, 0, no_lists, 0, 0
	.globl	cyclic_object
	.p2align	3
cyclic_object:
	.word cyclic_a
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
	.asciz	"runtime.m"
	.word	.Lline_table_start
.Ldie_int:
	.uleb128	2
	.asciz	"int"
	.byte	5
	.byte	4
	.uleb128	3
	.asciz	"main"
	.word	main
	.word	60
	.uleb128	3
	.asciz	"-[Foo bar]"
	.word	_i_Foo__bar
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
