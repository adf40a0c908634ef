# .mri switches MRI mode on and off in the middle of a file.
	.section .a
	.mri 1
	.section .b
	.mri 0
	.section .c
