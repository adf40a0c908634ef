! An entry without its ending 0 byte.
	.section .debug_zek_scripts,"",@progbits
	.byte 4
	.ascii "x\nprint('never')\n"
