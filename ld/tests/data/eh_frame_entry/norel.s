# An entry section that names no code section.
	.text
	.global _start
_start:
	nop
	.section .eh_frame_entry,"a"
	.word 0
	.word 0x11
