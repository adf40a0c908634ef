# Two functions in .text and their compact unwind entries, each a
# pc-relative start and a word of unwind data.
	.text
	.global _start
_start:
	nop
	nop
.Lg:	nop
	nop
	.section .eh_frame_entry,"a"
	.reloc ., R_SPARC_DISP32, .text
	.word 0
	.word 0x11
	.reloc ., R_SPARC_DISP32, .Lg
	.word 0
	.word 0x22
