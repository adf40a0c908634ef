# One function whose .text is aligned away from the code before it.
	.text
	.align 32
.Lh:	nop
	nop
	.section .eh_frame_entry,"a"
	.reloc ., R_SPARC_DISP32, .Lh
	.word 0
	.word 0x33
