! A .debug_zek_scripts section naming a script file, found in the current
! directory first.
	.section .debug_zek_scripts,"",@progbits
	.byte 1
	.asciz "section-file.py"
	.byte 1
	.asciz "section-missing.py"
