# An entry for code 64 bytes into a .text of 8.
	.text
	.global _start
_start:
	nop
	nop
	.section .eh_frame_entry,"a"
	.reloc ., R_SPARC_DISP32, .text+64
	.word 0
	.word 0x11
