# Line steps across frags: alignment starts a new frag, so the step from
# line 5 to line 6 and from line 7 to line 30 is sized after relaxation; a
# step of 68 bytes inside one frag needs DW_LNS_const_add_pc.  A second
# code section gets a sequence of its own.
	.file	1 "frag.c"
	.text
g:
	.loc	1 5 0
	nop
	.p2align 4
	.loc	1 6 0
	nop
	.skip	64
	.loc	1 7 0
	nop
	.p2align 3
	.loc	1 30 0
	nop
	.section .text.init,"ax",@progbits
h:
	.loc	1 40 0
	retl
	nop
