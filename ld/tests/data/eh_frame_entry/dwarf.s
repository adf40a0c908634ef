# A 16-byte .eh_frame (a CIE of 12 bytes and a terminator).
	.text
.Lk:	nop
	.section .eh_frame,"a"
	.word 12
	.word 0
	.byte 1, 0, 4, 0x7c, 15, 0, 0, 0
	.word 0
