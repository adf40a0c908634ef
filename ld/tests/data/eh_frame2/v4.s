# As plain.s, but the CIE is version 4: an address size (4) and a segment
# selector size (0) stand between the augmentation and the alignment
# factors, and the rewrite into "zR" must carry them over.
	.text
	.globl	_start
_start:
func:
	retl
	nop
	.section .eh_frame,"a",@progbits
cie:	.word	16
	.word	0
	.byte	4, 0
	.byte	4, 0
	.byte	4, 0x7c, 15
	.byte	0x0c, 14, 0
	.byte	0, 0
fde:	.word	16
	.word	.-cie
	.word	func
	.word	8
	.byte	0x41, 0x0d, 30, 0x2d
	.word	0
