# Two groups: "g1" whose members disagree on COMDAT (the group becomes
# COMDAT with a warning), and "g2", not COMDAT, whose signature symbol does
# not exist and is made local in the group section.  Two sections of the
# same name in different groups stay apart.
	.section .text.a,"axG",@progbits,g1
	nop
	.section .text.b,"axG",@progbits,g1,comdat
	nop
	nop
	.section .text.b,"axG",@progbits,g2
	nop
	nop
	nop
	.global g1
	.text
g1:	nop
