! Calls g1 and g2 of the two COMDAT objects.
	.text
	.globl _start
_start: call g1
 nop
 call g2
 nop
