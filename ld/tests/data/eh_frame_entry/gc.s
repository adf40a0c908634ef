# Code that garbage collection keeps and code it drops, each with its
# compact unwind entries in a section of its own.
	.text
	.global _start
_start:
	nop
	nop
	.section .text.unused,"ax"
.Lu:	nop
	nop
	.section .eh_frame_entry,"a"
	.reloc ., R_SPARC_DISP32, .text
	.word 0
	.word 0x11
	.section .eh_frame_entry.unused,"a"
	.reloc ., R_SPARC_DISP32, .Lu
	.word 0
	.word 0x44
