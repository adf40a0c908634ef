! Stab directives: a file record whose value is a label, a .stabd that
! records the current address of .text, a description too big for 16
! bits, and a table of its own with .xstabs.
	.text
	.stabs "x",100,0,0,L1
L1:	nop
	.stabd 68,0,5
	.stabn 68,0,70000,L1
	.xstabs ".mystab", "y", 100, 0, 0, 0
