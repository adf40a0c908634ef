# One function whose .text follows another object's directly.
	.text
.Lh:	nop
	nop
	.section .eh_frame_entry,"a"
	.reloc ., R_SPARC_DISP32, .Lh
	.word 0
	.word 0x33
