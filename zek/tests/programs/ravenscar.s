! A synthetic Ravenscar program, written by hand: the run-time's three
! symbols, two task control blocks and the saved register window of the
! second task.  Each saved word holds 0x10000 plus its offset in the
! control block (0x20000 plus its offset in the window), so a test sees
! where every register came from.  The running-task table starts at 0:
! the run-time has not started its first task yet.  After the saved
! registers each block holds the common part the Ada task support reads
! (state runnable, priority, its own address as thread, base CPU 1),
! described with the registry by the DWARF types at the end.
	.section ".text"
	.align 4
	.global main
	.type main, @function
main:
	retl
	 nop
	.size main, .-main

	.global system__bb__threads__initialize
	.type system__bb__threads__initialize, @function
system__bb__threads__initialize:
	retl
	 nop
	.size system__bb__threads__initialize, .-system__bb__threads__initialize

	.section ".data"
	.align 8
	.global system__tasking__debug__known_tasks
	.type system__tasking__debug__known_tasks, @object
system__tasking__debug__known_tasks:
	.word task_a, task_b
	.size system__tasking__debug__known_tasks, 8

	.global __vaza_running_thread_table
	.type __vaza_running_thread_table, @object
__vaza_running_thread_table:
	.word 0
	.size __vaza_running_thread_table, 4

	.align 8
	.global task_a
	.type task_a, @object
task_a:
	.word 0x10000
	.word 0x10004
	.word 0x10008
	.word 0x1000c
	.word 0x10010
	.word 0x10014
	.word stack_a
	.word 0x1001c
	.word 0x10020
	.word 0x10024
	.word 0x10028
	.word 0x1002c
	.word 0x10030
	.word 0x10034
	.word 0x10038
	.word 0x1003c
	.word 0x10040
	.word 0x10044
	.word 0x10048
	.word 0x1004c
	.word 0x10050
	.word 0x10054
	.word 0x10058
	.word 0x1005c
	.word 0x10060
	.word 0x10064
	.word 0x10068
	.word 0x1006c
	.word 0x10070
	.word 0x10074
	.word 0x10078
	.word 0x1007c
	.word 0x10080
	.word 0x10084
	.word 0x10088
	.word 0x1008c
	.word 0x10090
	.word 0x10094
	.word 0x10098
	.word 0x1009c
	.word 0x100a0
	.word 0x100a4
	.word 0x100a8
	.word 0x100ac
	.word 0x100b0
	.word 0x100b4
	.word 0x100b8
	.word 0x100bc
	.word 0x100c0
	.word 0x100c4
	.word 0x100c8
	.word 0x100cc
	.word 1, 10, task_a, 0, 1
	.size task_a, 228

	.align 8
	.global task_b
	.type task_b, @object
task_b:
	.word 0x10000
	.word 0x10004
	.word 0x10008
	.word 0x1000c
	.word 0x10010
	.word 0x10014
	.word stack_b
	.word 0x1001c
	.word 0x10020
	.word 0x10024
	.word 0x10028
	.word 0x1002c
	.word 0x10030
	.word 0x10034
	.word 0x10038
	.word 0x1003c
	.word 0x10040
	.word 0x10044
	.word 0x10048
	.word 0x1004c
	.word 0x10050
	.word 0x10054
	.word 0x10058
	.word 0x1005c
	.word 0x10060
	.word 0x10064
	.word 0x10068
	.word 0x1006c
	.word 0x10070
	.word 0x10074
	.word 0x10078
	.word 0x1007c
	.word 0x10080
	.word 0x10084
	.word 0x10088
	.word 0x1008c
	.word 0x10090
	.word 0x10094
	.word 0x10098
	.word 0x1009c
	.word 0x100a0
	.word 0x100a4
	.word 0x100a8
	.word 0x100ac
	.word 0x100b0
	.word 0x100b4
	.word 0x100b8
	.word 0x100bc
	.word 0x100c0
	.word 0x100c4
	.word 0x100c8
	.word 0x100cc
	.word 1, 10, task_b, 0, 1
	.size task_b, 228

	.align 8
	.global stack_a
	.type stack_a, @object
stack_a:
	.word 0x20000
	.word 0x20004
	.word 0x20008
	.word 0x2000c
	.word 0x20010
	.word 0x20014
	.word 0x20018
	.word 0x2001c
	.word 0x20020
	.word 0x20024
	.word 0x20028
	.word 0x2002c
	.word 0x20030
	.word 0x20034
	.word 0x20038
	.word 0x2003c
	.size stack_a, 64

	.align 8
	.global stack_b
	.type stack_b, @object
stack_b:
	.word 0x20000
	.word 0x20004
	.word 0x20008
	.word 0x2000c
	.word 0x20010
	.word 0x20014
	.word 0x20018
	.word 0x2001c
	.word 0x20020
	.word 0x20024
	.word 0x20028
	.word 0x2002c
	.word 0x20030
	.word 0x20034
	.word 0x20038
	.word 0x2003c
	.size stack_b, 64

! The tasking run time's types and its registry, as the Ada support
! reads them.
	.section .debug_abbrev
	.byte	1, 17, 1
	.byte	3, 8
	.byte	19, 5
	.byte	37, 8
	.byte	0, 0
	.byte	2, 36, 0
	.byte	3, 8
	.byte	11, 11
	.byte	62, 11
	.byte	0, 0
	.byte	3, 19, 1
	.byte	3, 8
	.byte	11, 11
	.byte	0, 0
	.byte	4, 13, 0
	.byte	3, 8
	.byte	73, 19
	.byte	56, 11
	.byte	0, 0
	.byte	5, 15, 0
	.byte	11, 11
	.byte	73, 19
	.byte	0, 0
	.byte	6, 1, 1
	.byte	73, 19
	.byte	0, 0
	.byte	7, 33, 0
	.byte	73, 19
	.byte	34, 13
	.byte	47, 13
	.byte	0, 0
	.byte	8, 52, 0
	.byte	3, 8
	.byte	73, 19
	.byte	2, 24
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
	.asciz	"ravenscar.adb"
	.half	13
	.asciz	"hand-written"
.Ldie_integer:
	.byte	2
	.asciz	"integer"
	.byte	4
	.byte	5
.Ldie_private_data:
	.byte	3
	.asciz	"system__task_primitives__private_data"
	.byte	8
.Ldie_pd_thread:
	.byte	4
	.asciz	"thread"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_pd_lwp:
	.byte	4
	.asciz	"lwp"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
	.byte	0
.Ldie_entry_call:
	.byte	3
	.asciz	"system__tasking__entry_call_record"
	.byte	4
.Ldie_ec_self:
	.byte	4
	.asciz	"self"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	0
.Ldie_common_atcb:
	.byte	3
	.asciz	"system__tasking__common_atcb"
	.byte	20
.Ldie_ca_state:
	.byte	4
	.asciz	"state"
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
.Ldie_ca_prio:
	.byte	4
	.asciz	"base_priority"
	.word	.Ldie_integer-.Lcu_begin
	.byte	4
.Ldie_ca_ll:
	.byte	4
	.asciz	"ll"
	.word	.Ldie_private_data-.Lcu_begin
	.byte	8
.Ldie_ca_cpu:
	.byte	4
	.asciz	"base_cpu"
	.word	.Ldie_integer-.Lcu_begin
	.byte	16
	.byte	0
.Ldie_atcb:
	.byte	3
	.asciz	"system__tasking__ada_task_control_block"
	.byte	228
.Ldie_atcb_common:
	.byte	4
	.asciz	"common"
	.word	.Ldie_common_atcb-.Lcu_begin
	.byte	208
	.byte	0
.Ldie_atcb_ptr:
	.byte	5
	.byte	4
	.word	.Ldie_atcb-.Lcu_begin
.Ldie_known_tasks_t:
	.byte	6
	.word	.Ldie_atcb_ptr-.Lcu_begin
.Ldie_known_tasks_index:
	.byte	7
	.word	.Ldie_integer-.Lcu_begin
	.byte	0
	.byte	1
	.byte	0
.Ldie_v_known:
	.byte	8
	.asciz	"system__tasking__debug__known_tasks"
	.word	.Ldie_known_tasks_t-.Lcu_begin
	.byte	5
	.byte	3
	.word	system__tasking__debug__known_tasks
	.byte	0
.Linfo_end:
