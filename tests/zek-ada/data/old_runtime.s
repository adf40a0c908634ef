! An Ada program on the oldest run time the exception catchpoints know: main
! raises constraint_error, which is reported unhandled three calls further in.
! Written by tests/zek-ada/make_runtime_fixtures.py; edit the script, not this file.
	.section ".text"
	.align 4
	.global main
	.type main, @function
main:
	save %sp, -96, %sp
	sethi %hi(constraint_error), %o0
	call __velk_raise_nodefer_with_msg
	 or %o0, %lo(constraint_error), %o0
	ret
	 restore
	.size main, .-main
	.global _ada_main
	.type _ada_main, @function
_ada_main:
	retl
	 nop
.Lmain_end:
	.size _ada_main, .-_ada_main
	.global __velk_raise_nodefer_with_msg
	.type __velk_raise_nodefer_with_msg, @function
__velk_raise_nodefer_with_msg:
	save %sp, -96, %sp
	sethi %hi(pck__raise_id), %g1
	st %i0, [%g1 + %lo(pck__raise_id)]
	call pck__propagate
	 nop
	ret
	 restore
.L__velk_raise_nodefer_with_msg_end:
	.size __velk_raise_nodefer_with_msg, .-__velk_raise_nodefer_with_msg
	.global pck__propagate
	.type pck__propagate, @function
pck__propagate:
	save %sp, -96, %sp
	call pck__notify
	 nop
	ret
	 restore
.Lpck__propagate_end:
	.size pck__propagate, .-pck__propagate
	.global pck__notify
	.type pck__notify, @function
pck__notify:
	save %sp, -96, %sp
	call __velk_unhandled_exception
	 nop
	ret
	 restore
.Lpck__notify_end:
	.size pck__notify, .-pck__notify
	.global __velk_unhandled_exception
	.type __velk_unhandled_exception, @function
__velk_unhandled_exception:
	retl
	 nop
.L__velk_unhandled_exception_end:
	.size __velk_unhandled_exception, .-__velk_unhandled_exception
	.global system__assertions__raise_assert_failure
	.type system__assertions__raise_assert_failure, @function
system__assertions__raise_assert_failure:
	retl
	 nop
.Lsystem__assertions__raise_assert_failure_end:
	.size system__assertions__raise_assert_failure, .-system__assertions__raise_assert_failure
	.global __velk_begin_handler
	.type __velk_begin_handler, @function
__velk_begin_handler:
	retl
	 nop
.L__velk_begin_handler_end:
	.size __velk_begin_handler, .-__velk_begin_handler
	.global adainit
	.type adainit, @function
adainit:
	retl
	 nop
.Ladainit_end:
	.size adainit, .-adainit
	.section ".data"
	.align 4
	.global constraint_error
	.type constraint_error, @object
constraint_error:
	.word 16, constraint_error_name
	.size constraint_error, .-constraint_error
	.align 4
	.global constraint_error_name
	.type constraint_error_name, @object
constraint_error_name:
	.asciz "CONSTRAINT_ERROR"
	.size constraint_error_name, .-constraint_error_name
	.align 4
	.global pck__raise_id
	.type pck__raise_id, @object
pck__raise_id:
	.word 0
	.size pck__raise_id, .-pck__raise_id
	.align 4
	.global __velk_ada_main_program_name
	.type __velk_ada_main_program_name, @object
__velk_ada_main_program_name:
	.asciz "_ada_main"
	.size __velk_ada_main_program_name, .-__velk_ada_main_program_name
	.section .debug_abbrev
	.byte	1, 17, 1
	.byte	3, 8
	.byte	19, 5
	.byte	37, 8
	.byte	17, 1
	.byte	18, 6
	.byte	0, 0
	.byte	2, 36, 0
	.byte	3, 8
	.byte	11, 11
	.byte	62, 11
	.byte	0, 0
	.byte	3, 15, 0
	.byte	11, 11
	.byte	73, 19
	.byte	0, 0
	.byte	4, 19, 1
	.byte	3, 8
	.byte	11, 11
	.byte	0, 0
	.byte	5, 13, 0
	.byte	3, 8
	.byte	73, 19
	.byte	56, 11
	.byte	0, 0
	.byte	6, 52, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
	.byte	63, 25
	.byte	0, 0
	.byte	7, 46, 1
	.byte	3, 8
	.byte	17, 1
	.byte	18, 6
	.byte	63, 25
	.byte	0, 0
	.byte	8, 5, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
	.byte	0, 0
	.byte	9, 46, 0
	.byte	3, 8
	.byte	17, 1
	.byte	18, 6
	.byte	63, 25
	.byte	0, 0
	.byte	0
	.section .debug_info
.Lcu_begin:
	.word	.Linfo_end-.Linfo_start
.Linfo_start:
	.half	4
	.word	.debug_abbrev
	.byte	4
.Ldie_cu:
	.byte	1
	.asciz	"pck.adb"
	.half	13
	.asciz	"hand-written"
	.word	main
	.word	.Ladainit_end-main
.Ldie_integer:
	.byte	2
	.asciz	"integer"
	.byte	4
	.byte	5
.Ldie_character:
	.byte	2
	.asciz	"character"
	.byte	1
	.byte	8
.Ldie_char_ptr:
	.byte	3
	.byte	4
	.word	.Ldie_character-.Lcu_begin
.Ldie_exception:
	.byte	4
	.asciz	"exception"
	.byte	8
.Ldie_exc_len:
	.byte	5
	.asciz	"name_length"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_exc_name:
	.byte	5
	.asciz	"full_name"
	.word	.Ldie_char_ptr-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_exception_id:
	.byte	3
	.byte	4
	.word	.Ldie_exception-.Lcu_begin
.Ldie_v_constraint:
	.byte	6
	.asciz	"constraint_error"
	.word	.Ldie_exception-.Lcu_begin
	.byte	5
	.byte	3
	.word	constraint_error
.Ldie_raise:
	.byte	7
	.asciz	"__velk_raise_nodefer_with_msg"
	.word	__velk_raise_nodefer_with_msg
	.word	.L__velk_raise_nodefer_with_msg_end-__velk_raise_nodefer_with_msg
.Ldie_raise_id:
	.byte	8
	.asciz	"id"
	.word	.Ldie_exception_id-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__raise_id
	.byte	0
.Ldie_pck__propagate:
	.byte	9
	.asciz	"pck__propagate"
	.word	pck__propagate
	.word	.Lpck__propagate_end-pck__propagate
.Ldie_pck__notify:
	.byte	9
	.asciz	"pck__notify"
	.word	pck__notify
	.word	.Lpck__notify_end-pck__notify
.Ldie___velk_unhandled_exception:
	.byte	9
	.asciz	"__velk_unhandled_exception"
	.word	__velk_unhandled_exception
	.word	.L__velk_unhandled_exception_end-__velk_unhandled_exception
.Ldie_system__assertions__raise_assert_failure:
	.byte	9
	.asciz	"system__assertions__raise_assert_failure"
	.word	system__assertions__raise_assert_failure
	.word	.Lsystem__assertions__raise_assert_failure_end-system__assertions__raise_assert_failure
.Ldie___velk_begin_handler:
	.byte	9
	.asciz	"__velk_begin_handler"
	.word	__velk_begin_handler
	.word	.L__velk_begin_handler_end-__velk_begin_handler
.Ldie_adainit:
	.byte	9
	.asciz	"adainit"
	.word	adainit
	.word	.Ladainit_end-adainit
	.byte	0
.Linfo_end:
