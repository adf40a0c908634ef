# An entry section of 13 bytes: its end is no entry boundary.
	.text
	.global _start
_start:
	nop
	nop
	.section .eh_frame_entry,"a"
	.reloc ., R_SPARC_DISP32, .text
	.word 0
	.word 0x11
	.byte 0, 0, 0, 0, 0
