! An ABI-tag note cut to 28 bytes: its descriptor holds three words only.
	.section .note.ABI-tag,"a"
	.align 4
	.long 4
	.long 16
	.long 1
	.asciz "GNU"
	.long 0, 2, 6
