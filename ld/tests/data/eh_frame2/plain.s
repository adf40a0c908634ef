# Hand-written .eh_frame with an absolute start: a CIE without
# augmentation (version 1, code alignment 4, data alignment -4, return
# column 15, def_cfa %sp+0) and one FDE whose start is `.word func`.
	.text
	.globl	_start
_start:
func:
	retl
	nop
	.section .eh_frame,"a",@progbits
cie:	.word	12
	.word	0
	.byte	1, 0
	.byte	4, 0x7c, 15
	.byte	0x0c, 14, 0
fde:	.word	16
	.word	.-cie
	.word	func
	.word	8
	.byte	0x41, 0x0d, 30, 0x2d
	.word	0
