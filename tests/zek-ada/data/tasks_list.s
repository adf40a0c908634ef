! An Ada program whose task registry is a list through the control blocks,
! damaged: the links form a cycle and the image lengths are out of range.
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
	.global system__tasking__debug__first_task
	.type system__tasking__debug__first_task, @object
system__tasking__debug__first_task:
	.word pck__tcb1
	.size system__tasking__debug__first_task, .-system__tasking__debug__first_task
	.align 4
	.global pck__tcb1
	.type pck__tcb1, @object
pck__tcb1:
	.word 1, 0, 48
	.byte 101, 110, 118, 105, 114, 111, 110, 109, 101, 110, 116, 0, 0, 0, 0, 0
	.word -1, pck__tcb2, 0
	.word 1, 1
	.word 0
	.size pck__tcb1, .-pck__tcb1
	.align 4
	.global pck__tcb2
	.type pck__tcb2, @object
pck__tcb2:
	.word 7, pck__tcb1, 10
	.byte 119, 111, 114, 107, 101, 114, 95, 119, 105, 116, 104, 95, 110, 97, 109, 101
	.word 1000, pck__tcb1, 0
	.word 2, 2
	.word 0
	.size pck__tcb2, .-pck__tcb2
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
	.byte	8, 1, 1
	.byte	73, 19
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
	.byte	8
	.word	.Ldie_atcb_ptr-.Lcu_begin
.Ldie_known_tasks_index:
	.byte	4
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	3
	.byte	0
.Ldie_main:
	.byte	9
	.asciz	"_ada_main"
	.word	_ada_main
	.word	.Lmain_end-_ada_main
	.byte	0
.Linfo_end:
