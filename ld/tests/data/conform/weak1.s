! A weak definition of w, called here.
	.text
	.globl _start
_start: call w
 nop
	.weak w
w: retl
 nop
