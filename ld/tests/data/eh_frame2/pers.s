# Hand-written .eh_frame: a version-3 CIE "zP" whose personality pointer is
# absolute (encoding 0) and names a local routine, and whose FDE encoding
# is left out (absolute); alignment factors and return column are written
# as two-byte LEBs so that the personality pointer sits on a word.
	.text
	.globl	_start
_start:
func:
	retl
	nop
pers:
	retl
	nop
	.section .eh_frame,"a",@progbits
cie:	.word	24
	.word	0
	.byte	3, 'z', 'P', 0
	.byte	0x84, 0, 0xfc, 0x7f, 0x8f, 0
	.byte	5, 0
	.word	pers
	.byte	0x0c, 14, 0, 0
fde:	.word	20
	.word	.-cie
	.word	func
	.word	8
	.byte	0, 0x41, 0x0d, 30, 0x2d, 0, 0, 0
	.word	0
