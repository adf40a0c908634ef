! An ABI-tag note: name "GNU", a 16-byte descriptor whose first word is 0.
	.section .note.ABI-tag,"a"
	.align 4
	.long 4
	.long 16
	.long 1
	.asciz "GNU"
	.long 0, 2, 6, 0
