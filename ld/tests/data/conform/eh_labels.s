! Hand-written unwind records with labels on them: an FDE for dropped
! (collected away with --gc-sections), then one for _start.  The labels
! must follow their records when the section is edited.
	.section .text.a,"ax",@progbits
	.globl _start
_start:	retl
	nop
	.section .text.b,"ax",@progbits
	.globl dropped
dropped: retl
	nop
	.section .eh_frame,"a",@progbits
	.p2align 2
cie:	.word 16
	.word 0
	.byte 1, 'z', 'R', 0, 4, 0x7c, 15, 1, 0x00
	.byte 0, 0, 0
fde_b:	.word 16
	.word .-cie
	.word dropped
	.word 8
	.byte 0, 0, 0, 0
	.globl gmark
gmark:
mark:	.word 16
	.word .-cie
	.word _start
	.word 8
	.byte 0, 0, 0, 0
	.data
	.globl where
where:	.word mark
	.word fde_b
