# The entries name the second function first.
	.text
	.global _start
_start:
	nop
	nop
.Lg:	nop
	nop
	.section .eh_frame_entry,"a"
	.reloc ., R_SPARC_DISP32, .Lg
	.word 0
	.word 0x22
	.reloc ., R_SPARC_DISP32, .text
	.word 0
	.word 0x11
