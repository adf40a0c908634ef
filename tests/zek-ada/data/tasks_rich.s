! An Ada program whose task control block has a variable-size template, whose
! task names are fat strings and whose tasks are in a rendezvous.
! Written by tests/zek-ada/make_runtime_fixtures.py; edit the script, not this file.
	.section ".text"
	.align 4
	.global main
	.type main, @function
main:
	retl
	 nop
	.size main, .-main
	.global _ada_main
	.type _ada_main, @function
_ada_main:
	retl
	 nop
.Lmain_end:
	.size _ada_main, .-_ada_main
	.section ".data"
	.align 4
	.global system__tasking__debug__known_tasks
	.type system__tasking__debug__known_tasks, @object
system__tasking__debug__known_tasks:
	.word pck__tcb1, pck__tcb2, pck__tcb3
	.size system__tasking__debug__known_tasks, .-system__tasking__debug__known_tasks
	.align 4
	.global pck__tcb1
	.type pck__tcb1, @object
pck__tcb1:
	.word 1, 0, 10
	.word environment_chars, environment_bounds
	.word 0, 0
	.word 1, 1
	.word 0
	.word 0
	.word 0, 0
	.word 0, 0
	.size pck__tcb1, .-pck__tcb1
	.align 4
	.global pck__tcb2
	.type pck__tcb2, @object
pck__tcb2:
	.word 5, pck__tcb1, 10
	.word client_chars, client_bounds
	.word 0, 0
	.word 2, 2
	.word 0
	.word 1
	.word 0, pck__tcb3
	.word 0, 0
	.size pck__tcb2, .-pck__tcb2
	.align 4
	.global pck__tcb3
	.type pck__tcb3, @object
pck__tcb3:
	.word 17, pck__tcb1, 10
	.word server_chars, server_bounds
	.word 0, pck__call
	.word 3, 3
	.word 0
	.word 0
	.word 0, 0
	.word 0, 0
	.size pck__tcb3, .-pck__tcb3
	.align 4
	.global pck__call
	.type pck__call, @object
pck__call:
	.word pck__tcb2, pck__tcb3
	.size pck__call, .-pck__call
	.align 4
	.global environment_chars
	.type environment_chars, @object
environment_chars:
	.ascii "environment"
	.size environment_chars, .-environment_chars
	.align 4
	.global environment_bounds
	.type environment_bounds, @object
environment_bounds:
	.word 1, 11
	.size environment_bounds, .-environment_bounds
	.align 4
	.global client_chars
	.type client_chars, @object
client_chars:
	.ascii "client"
	.size client_chars, .-client_chars
	.align 4
	.global client_bounds
	.type client_bounds, @object
client_bounds:
	.word 1, 6
	.size client_bounds, .-client_bounds
	.align 4
	.global server_chars
	.type server_chars, @object
server_chars:
	.ascii "server"
	.size server_chars, .-server_chars
	.align 4
	.global server_bounds
	.type server_bounds, @object
server_bounds:
	.word 1, 6
	.size server_bounds, .-server_bounds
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
	.byte	3, 1, 1
	.byte	3, 8
	.byte	73, 19
	.byte	0, 0
	.byte	4, 33, 0
	.byte	73, 19
	.byte	34, 13
	.byte	0, 0
	.byte	5, 15, 0
	.byte	11, 11
	.byte	73, 19
	.byte	0, 0
	.byte	6, 19, 1
	.byte	3, 8
	.byte	11, 11
	.byte	0, 0
	.byte	7, 13, 0
	.byte	3, 8
	.byte	73, 19
	.byte	56, 11
	.byte	0, 0
	.byte	8, 33, 0
	.byte	73, 19
	.byte	34, 13
	.byte	47, 13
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
	.byte	11, 46, 0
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
	.word	_ada_main
	.word	.Lmain_end-_ada_main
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
.Ldie_string:
	.byte	3
	.asciz	"string"
	.word	.Ldie_character-.Lcu_begin
.Ldie_string_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	0
.Ldie_string_ptr:
	.byte	5
	.byte	4
	.word	.Ldie_string-.Lcu_begin
.Ldie_string_bounds:
	.byte	6
	.asciz	"string___XUB"
	.byte	8
.Ldie_sb_lb:
	.byte	7
	.asciz	"LB0"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_sb_ub:
	.byte	7
	.asciz	"UB0"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_string_bounds_ptr:
	.byte	5
	.byte	4
	.word	.Ldie_string_bounds-.Lcu_begin
.Ldie_fat_string:
	.byte	6
	.asciz	"string___XUP"
	.byte	8
.Ldie_fs_a:
	.byte	7
	.asciz	"P_ARRAY"
	.word	.Ldie_string_ptr-.Lcu_begin
	.byte	0
.Ldie_fs_b:
	.byte	7
	.asciz	"P_BOUNDS"
	.word	.Ldie_string_bounds_ptr-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_private_data:
	.byte	6
	.asciz	"system__task_primitives__private_data"
	.byte	8
.Ldie_pd_thread:
	.byte	7
	.asciz	"thread"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_pd_lwp:
	.byte	7
	.asciz	"lwp"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_entry_call:
	.byte	6
	.asciz	"system__tasking__entry_call_record"
	.byte	8
.Ldie_ec_self:
	.byte	7
	.asciz	"self"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_ec_called:
	.byte	7
	.asciz	"called_task"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_entry_calls:
	.byte	3
	.asciz	"system__tasking__entry_call_array"
	.word	.Ldie_entry_call-.Lcu_begin
.Ldie_entry_calls_index:
	.byte	8
	.word	.Ldie_integer-.Lcu_begin
	.byte	1
	.byte	2
	.byte	0
.Ldie_common_atcb:
	.byte	6
	.asciz	"system__tasking__common_atcb"
	.byte	40
.Ldie_ca_state:
	.byte	7
	.asciz	"state"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_ca_parent:
	.byte	7
	.asciz	"parent"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
.Ldie_ca_base_priority:
	.byte	7
	.asciz	"base_priority"
	.word	.Ldie_integer-.Lcu_begin
	.byte	8
.Ldie_ca_task_image:
	.byte	7
	.asciz	"task_image"
	.word	.Ldie_fat_string-.Lcu_begin
	.byte	12
.Ldie_ca_activation_link:
	.byte	7
	.asciz	"activation_link"
	.word	.Ldie_integer-.Lcu_begin
	.byte	20
.Ldie_ca_call:
	.byte	7
	.asciz	"call"
	.word	.Ldie_integer-.Lcu_begin
	.byte	24
.Ldie_ca_ll:
	.byte	7
	.asciz	"ll"
	.word	.Ldie_private_data-.Lcu_begin
	.byte	28
.Ldie_ca_base_cpu:
	.byte	7
	.asciz	"base_cpu"
	.word	.Ldie_integer-.Lcu_begin
	.byte	36
	.byte	0
.Ldie_atcb_xve:
	.byte	6
	.asciz	"system__tasking__ada_task_control_block___XVE"
	.byte	60
.Ldie_xve_common:
	.byte	7
	.asciz	"common"
	.word	.Ldie_common_atcb-.Lcu_begin
	.byte	0
.Ldie_xve_level:
	.byte	7
	.asciz	"atc_nesting_level"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_xve_calls:
	.byte	7
	.asciz	"entry_calls"
	.word	.Ldie_entry_calls-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_atcb:
	.byte	6
	.asciz	"system__tasking__ada_task_control_block"
	.byte	60
.Ldie_atcb_common:
	.byte	7
	.asciz	"common"
	.word	.Ldie_common_atcb-.Lcu_begin
	.byte	8
	.byte	0
.Ldie_atcb_ptr:
	.byte	5
	.byte	4
	.word	.Ldie_atcb-.Lcu_begin
.Ldie_known_tasks_t:
	.byte	9
	.word	.Ldie_atcb_ptr-.Lcu_begin
.Ldie_known_tasks_index:
	.byte	8
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	2
	.byte	0
.Ldie_v_known_tasks:
	.byte	10
	.asciz	"system__tasking__debug__known_tasks"
	.word	.Ldie_known_tasks_t-.Lcu_begin
	.byte	5
	.byte	3
	.word	system__tasking__debug__known_tasks
.Ldie_main:
	.byte	11
	.asciz	"_ada_main"
	.word	_ada_main
	.word	.Lmain_end-_ada_main
	.byte	0
.Linfo_end:
