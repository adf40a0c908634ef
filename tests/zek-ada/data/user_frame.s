! An Ada program for the run-time tables: an array of five integers, an array
! of two rows of two integers, and a record of two integers, all in RAM; the
! exception run time's entry points and three exceptions, which main raises.
! With a line table: main is in pck.adb, the run time's entry points in
! a-except.adb.
! Written by tests/zek-ada/make_runtime_fixtures.py; edit the script, not this file.
	.section ".text"
	.file 1 "pck.adb"
	.file 2 "a-except.adb"
	.align 4
	.global main
	.type main, @function
main:
	save %sp, -96, %sp
	.loc 1 2 0
	sethi %hi(constraint_error), %o0
	call __velk_debug_raise_exception
	 or %o0, %lo(constraint_error), %o0
	.loc 1 3 0
	sethi %hi(program_error), %o0
	call __velk_debug_raise_exception
	 or %o0, %lo(program_error), %o0
	.loc 1 4 0
	sethi %hi(pck__my_error), %o0
	call __velk_debug_raise_exception
	 or %o0, %lo(pck__my_error), %o0
	.loc 1 5 0
	sethi %hi(pck__occurrence), %o0
	call __velk_begin_handler_v1
	 or %o0, %lo(pck__occurrence), %o0
	.loc 1 6 0
	sethi %hi(pck__my_error), %o0
	call __velk_unhandled_exception
	 or %o0, %lo(pck__my_error), %o0
	.loc 1 7 0
	call __velk_debug_raise_assert_failure
	 nop
	ret
	 restore
.Lmain_code_end:
	.size main, .-main
	.global _ada_main
	.type _ada_main, @function
_ada_main:
	retl
	 nop
.Lmain_end:
	.size _ada_main, .-_ada_main
	.global __velk_debug_raise_exception
	.type __velk_debug_raise_exception, @function
__velk_debug_raise_exception:
	.loc 2 10 0
	retl
	 nop
.L__velk_debug_raise_exception_end:
	.size __velk_debug_raise_exception, .-__velk_debug_raise_exception
	.global __velk_unhandled_exception
	.type __velk_unhandled_exception, @function
__velk_unhandled_exception:
	.loc 2 10 0
	retl
	 nop
.L__velk_unhandled_exception_end:
	.size __velk_unhandled_exception, .-__velk_unhandled_exception
	.global __velk_debug_raise_assert_failure
	.type __velk_debug_raise_assert_failure, @function
__velk_debug_raise_assert_failure:
	.loc 2 10 0
	retl
	 nop
.L__velk_debug_raise_assert_failure_end:
	.size __velk_debug_raise_assert_failure, .-__velk_debug_raise_assert_failure
	.global __velk_begin_handler_v1
	.type __velk_begin_handler_v1, @function
__velk_begin_handler_v1:
	.loc 2 10 0
	retl
	 nop
.L__velk_begin_handler_v1_end:
	.size __velk_begin_handler_v1, .-__velk_begin_handler_v1
	.global adainit
	.type adainit, @function
adainit:
	.loc 2 10 0
	retl
	 nop
.Ladainit_end:
	.size adainit, .-adainit
	.section ".data"
	.align 4
	.global pck__a
	.type pck__a, @object
pck__a:
	.word 1, 2, 3, 4, 5
	.size pck__a, .-pck__a
	.align 4
	.global pck__m
	.type pck__m, @object
pck__m:
	.word 5, 6, 7, 8
	.size pck__m, .-pck__m
	.align 4
	.global pck__r
	.type pck__r, @object
pck__r:
	.word 3, 4
	.size pck__r, .-pck__r
	.align 4
	.global constraint_error
	.type constraint_error, @object
constraint_error:
	.word 16, constraint_error_name
	.size constraint_error, .-constraint_error
	.align 4
	.global program_error
	.type program_error, @object
program_error:
	.word 13, program_error_name
	.size program_error, .-program_error
	.align 4
	.global pck__my_error
	.type pck__my_error, @object
pck__my_error:
	.word 11, my_error_name
	.size pck__my_error, .-pck__my_error
	.align 4
	.global pck__occurrence
	.type pck__occurrence, @object
pck__occurrence:
	.word pck__my_error
	.size pck__occurrence, .-pck__occurrence
	.align 4
	.global constraint_error_name
	.type constraint_error_name, @object
constraint_error_name:
	.asciz "CONSTRAINT_ERROR"
	.size constraint_error_name, .-constraint_error_name
	.align 4
	.global program_error_name
	.type program_error_name, @object
program_error_name:
	.asciz "PROGRAM_ERROR"
	.size program_error_name, .-program_error_name
	.align 4
	.global my_error_name
	.type my_error_name, @object
my_error_name:
	.asciz "PCK.MY_ERROR"
	.size my_error_name, .-my_error_name
	.align 4
	.global system__tasking__debug__known_tasks
	.type system__tasking__debug__known_tasks, @object
system__tasking__debug__known_tasks:
	.word pck__tcb1, 0, pck__tcb2, pck__tcb3
	.size system__tasking__debug__known_tasks, .-system__tasking__debug__known_tasks
	.align 4
	.global pck__tcb1
	.type pck__tcb1, @object
pck__tcb1:
	.word 1, 0, 48
	.byte 109, 97, 105, 110, 95, 116, 97, 115, 107, 0, 0, 0, 0, 0, 0, 0
	.word 9, 0, 0
	.word 1, 1
	.word 0
	.size pck__tcb1, .-pck__tcb1
	.align 4
	.global pck__tcb2
	.type pck__tcb2, @object
pck__tcb2:
	.word 7, pck__tcb1, 10
	.byte 119, 111, 114, 107, 101, 114, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
	.word 6, 0, 0
	.word 2, 2
	.word 0
	.size pck__tcb2, .-pck__tcb2
	.align 4
	.global pck__tcb3
	.type pck__tcb3, @object
pck__tcb3:
	.word 2, pck__tcb1, 5
	.byte 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
	.word 0, 0, 0
	.word 3, 3
	.word 0
	.size pck__tcb3, .-pck__tcb3
	.align 4
	.global __velk_ada_main_program_name
	.type __velk_ada_main_program_name, @object
__velk_ada_main_program_name:
	.asciz "_ada_main"
	.size __velk_ada_main_program_name, .-__velk_ada_main_program_name
	.align 4
	.global pck__main__local_error
	.type pck__main__local_error, @object
pck__main__local_error:
	.word 11, my_error_name
	.size pck__main__local_error, .-pck__main__local_error
	.section .debug_abbrev
	.byte	1, 17, 1
	.byte	3, 8
	.byte	19, 5
	.byte	37, 8
	.byte	17, 1
	.byte	18, 6
	.byte	16, 23
	.byte	0, 0
	.byte	2, 36, 0
	.byte	3, 8
	.byte	11, 11
	.byte	62, 11
	.byte	0, 0
	.byte	3, 1, 1
	.byte	3, 8
	.byte	73, 19
	.byte	0, 0
	.byte	4, 33, 0
	.byte	73, 19
	.byte	34, 13
	.byte	47, 13
	.byte	0, 0
	.byte	5, 19, 1
	.byte	3, 8
	.byte	11, 11
	.byte	0, 0
	.byte	6, 13, 0
	.byte	3, 8
	.byte	73, 19
	.byte	56, 11
	.byte	0, 0
	.byte	7, 15, 0
	.byte	11, 11
	.byte	73, 19
	.byte	0, 0
	.byte	8, 22, 0
	.byte	3, 8
	.byte	73, 19
	.byte	0, 0
	.byte	9, 1, 1
	.byte	73, 19
	.byte	0, 0
	.byte	10, 52, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
	.byte	63, 25
	.byte	0, 0
	.byte	11, 46, 1
	.byte	3, 8
	.byte	17, 1
	.byte	18, 6
	.byte	63, 25
	.byte	0, 0
	.byte	12, 5, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
	.byte	0, 0
	.byte	13, 46, 0
	.byte	3, 8
	.byte	17, 1
	.byte	18, 6
	.byte	63, 25
	.byte	0, 0
	.byte	14, 52, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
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
	.word	.Lline_table_start0
.Ldie_integer:
	.byte	2
	.asciz	"integer"
	.byte	4
	.byte	5
.Ldie_arr5:
	.byte	3
	.asciz	"pck__arr5_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_arr5_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	5
	.byte	0
.Ldie_row:
	.byte	3
	.asciz	"pck__row_t"
	.word	.Ldie_integer-.Lcu_begin
.Ldie_row_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	2
	.byte	0
.Ldie_mat:
	.byte	3
	.asciz	"pck__mat_t"
	.word	.Ldie_row-.Lcu_begin
.Ldie_mat_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	2
	.byte	0
.Ldie_point:
	.byte	5
	.asciz	"pck__point"
	.byte	8
.Ldie_point_x:
	.byte	6
	.asciz	"x"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_point_y:
	.byte	6
	.asciz	"y"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_long_integer:
	.byte	2
	.asciz	"long_integer"
	.byte	4
	.byte	5
.Ldie_character:
	.byte	2
	.asciz	"character"
	.byte	1
	.byte	8
.Ldie_char_ptr:
	.byte	7
	.byte	4
	.word	.Ldie_character-.Lcu_begin
.Ldie_exception:
	.byte	5
	.asciz	"exception"
	.byte	8
.Ldie_exc_len:
	.byte	6
	.asciz	"name_length"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_exc_name:
	.byte	6
	.asciz	"full_name"
	.word	.Ldie_char_ptr-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_exception_id:
	.byte	7
	.byte	4
	.word	.Ldie_exception-.Lcu_begin
.Ldie_occurrence:
	.byte	5
	.asciz	"velk_ocra_exception_occurrence"
	.byte	4
.Ldie_occ_id:
	.byte	6
	.asciz	"id"
	.word	.Ldie_exception_id-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_ocra_exception:
	.byte	5
	.asciz	"velk_ocra_exception"
	.byte	4
.Ldie_ocra_occ:
	.byte	6
	.asciz	"occurrence"
	.word	.Ldie_occurrence-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_ocra_ptr:
	.byte	7
	.byte	4
	.word	.Ldie_ocra_exception-.Lcu_begin
.Ldie_ocra_access:
	.byte	8
	.asciz	"velk_ocra_exception_access"
	.word	.Ldie_ocra_ptr-.Lcu_begin
.Ldie_image:
	.byte	3
	.asciz	"system__tasking__task_image_t"
	.word	.Ldie_character-.Lcu_begin
.Ldie_image_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	16
	.byte	0
.Ldie_private_data:
	.byte	5
	.asciz	"system__task_primitives__private_data"
	.byte	8
.Ldie_pd_thread:
	.byte	6
	.asciz	"thread"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_pd_lwp:
	.byte	6
	.asciz	"lwp"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_entry_call:
	.byte	5
	.asciz	"system__tasking__entry_call_record"
	.byte	4
.Ldie_ec_self:
	.byte	6
	.asciz	"self"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_common_atcb:
	.byte	5
	.asciz	"system__tasking__common_atcb"
	.byte	52
.Ldie_ca_state:
	.byte	6
	.asciz	"state"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_ca_parent:
	.byte	6
	.asciz	"parent"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
.Ldie_ca_base_priority:
	.byte	6
	.asciz	"base_priority"
	.word	.Ldie_integer-.Lcu_begin
	.byte	8
.Ldie_ca_task_image:
	.byte	6
	.asciz	"task_image"
	.word	.Ldie_image-.Lcu_begin
	.byte	12
.Ldie_ca_task_image_len:
	.byte	6
	.asciz	"task_image_len"
	.word	.Ldie_integer-.Lcu_begin
	.byte	28
.Ldie_ca_activation_link:
	.byte	6
	.asciz	"activation_link"
	.word	.Ldie_integer-.Lcu_begin
	.byte	32
.Ldie_ca_call:
	.byte	6
	.asciz	"call"
	.word	.Ldie_integer-.Lcu_begin
	.byte	36
.Ldie_ca_ll:
	.byte	6
	.asciz	"ll"
	.word	.Ldie_private_data-.Lcu_begin
	.byte	40
.Ldie_ca_base_cpu:
	.byte	6
	.asciz	"base_cpu"
	.word	.Ldie_integer-.Lcu_begin
	.byte	48
	.byte	0
.Ldie_atcb:
	.byte	5
	.asciz	"system__tasking__ada_task_control_block"
	.byte	52
.Ldie_atcb_common:
	.byte	6
	.asciz	"common"
	.word	.Ldie_common_atcb-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_atcb_ptr:
	.byte	7
	.byte	4
	.word	.Ldie_atcb-.Lcu_begin
.Ldie_known_tasks_t:
	.byte	9
	.word	.Ldie_atcb_ptr-.Lcu_begin
.Ldie_known_tasks_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	3
	.byte	0
.Ldie_v_a:
	.byte	10
	.asciz	"pck__a"
	.word	.Ldie_arr5-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__a
.Ldie_v_m:
	.byte	10
	.asciz	"pck__m"
	.word	.Ldie_mat-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__m
.Ldie_v_r:
	.byte	10
	.asciz	"pck__r"
	.word	.Ldie_point-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__r
.Ldie_v_my_error:
	.byte	10
	.asciz	"pck__my_error"
	.word	.Ldie_exception-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__my_error
.Ldie_v_constraint:
	.byte	10
	.asciz	"constraint_error"
	.word	.Ldie_exception-.Lcu_begin
	.byte	5
	.byte	3
	.word	constraint_error
.Ldie_v_program:
	.byte	10
	.asciz	"program_error"
	.word	.Ldie_exception-.Lcu_begin
	.byte	5
	.byte	3
	.word	program_error
.Ldie_v_known_tasks:
	.byte	10
	.asciz	"system__tasking__debug__known_tasks"
	.word	.Ldie_known_tasks_t-.Lcu_begin
	.byte	5
	.byte	3
	.word	system__tasking__debug__known_tasks
.Ldie___velk_debug_raise_exception:
	.byte	11
	.asciz	"__velk_debug_raise_exception"
	.word	__velk_debug_raise_exception
	.word	.L__velk_debug_raise_exception_end-__velk_debug_raise_exception
.Ldie___velk_debug_raise_exception_p:
	.byte	12
	.asciz	"e"
	.word	.Ldie_exception_id-.Lcu_begin
	.byte	1
	.byte	0x58
	.byte	0
.Ldie___velk_unhandled_exception:
	.byte	11
	.asciz	"__velk_unhandled_exception"
	.word	__velk_unhandled_exception
	.word	.L__velk_unhandled_exception_end-__velk_unhandled_exception
.Ldie___velk_unhandled_exception_p:
	.byte	12
	.asciz	"e"
	.word	.Ldie_exception_id-.Lcu_begin
	.byte	1
	.byte	0x58
	.byte	0
.Ldie___velk_debug_raise_assert_failure:
	.byte	13
	.asciz	"__velk_debug_raise_assert_failure"
	.word	__velk_debug_raise_assert_failure
	.word	.L__velk_debug_raise_assert_failure_end-__velk_debug_raise_assert_failure
.Ldie___velk_begin_handler_v1:
	.byte	11
	.asciz	"__velk_begin_handler_v1"
	.word	__velk_begin_handler_v1
	.word	.L__velk_begin_handler_v1_end-__velk_begin_handler_v1
.Ldie___velk_begin_handler_v1_p:
	.byte	12
	.asciz	"ocra_exception"
	.word	.Ldie_ocra_access-.Lcu_begin
	.byte	1
	.byte	0x58
	.byte	0
.Ldie_adainit:
	.byte	13
	.asciz	"adainit"
	.word	adainit
	.word	.Ladainit_end-adainit
.Ldie_main_fn:
	.byte	11
	.asciz	"main"
	.word	main
	.word	.Lmain_code_end-main
.Ldie_v_local_error:
	.byte	14
	.asciz	"local_error"
	.word	.Ldie_exception-.Lcu_begin
	.byte	5
	.byte	3
	.word	pck__main__local_error
	.byte	0
.Ldie_main:
	.byte	13
	.asciz	"_ada_main"
	.word	_ada_main
	.word	.Lmain_end-_ada_main
	.byte	0
.Linfo_end:
	.section .debug_line
.Lline_table_start0:
