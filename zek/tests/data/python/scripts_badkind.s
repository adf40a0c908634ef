! An entry of kind 2 ends the section's processing.
	.section .debug_zek_scripts,"",@progbits
	.byte 2
	.ascii "x\nprint('never')\n"
	.byte 0
