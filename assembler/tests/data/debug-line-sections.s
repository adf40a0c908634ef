# --gdwarf-sections: the line program of each code section other than
# .text goes into .debug_line followed by that section's name, and the
# unit's length, written in .debug_line, spans them all up to the empty
# .debug_line_end, as the linker joins them in this order.
	.file 1 "ds.c"
	.section .text.f,"ax",@progbits
	.globl	f
f:
	.loc 1 2 0
	retl
	.loc 1 3 0
	nop
	.section .text.g,"ax",@progbits
	.globl	g
g:
	.loc 1 6 0
	retl
	nop
	.text
	.loc 1 9 0
	nop
