! A second weak definition of w, called from g: the call reaches the first.
	.text
	.globl g
g: call w
 nop
	.weak w
w: retl
 nop
