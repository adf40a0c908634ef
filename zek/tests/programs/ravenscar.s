! A synthetic Ravenscar program, written by hand: the run-time's three
! symbols, two task control blocks and the saved register window of the
! second task.  Each saved word holds 0x10000 plus its offset in the
! control block (0x20000 plus its offset in the window), so a test sees
! where every register came from.  The running-task table starts at 0:
! the run-time has not started its first task yet.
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
	.size task_a, 208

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
	.size task_b, 208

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
