! Common symbols of three alignments, smallest first.
	.section ".text"
	.global _start
_start:
	ta	0
	.common	small, 2, 2
	.common	middle, 8, 8
	.common	large, 16, 16
