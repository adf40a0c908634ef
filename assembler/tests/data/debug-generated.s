# Assembled with --gdwarf2: the assembler makes the rows from this file's
# own lines, one row for the ten instructions of one line, and writes the
# compilation unit, the address ranges and, for two code sections, the
# range list.
	.text
	.globl	start
start:
	nop; nop; nop; nop; nop; nop; nop; nop; nop; nop
	call	init
	nop
	.section .text.init,"ax",@progbits
init:
	retl
	nop
