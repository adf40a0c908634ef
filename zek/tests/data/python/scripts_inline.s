! A .debug_zek_scripts section: Python text, then Guile text twice.
	.section .debug_zek_scripts,"",@progbits
	.byte 4
	.ascii "inline-check\nprint('inline script ran')\n"
	.byte 0
	.byte 6
	.ascii "guile-one\n(display 1)\n"
	.byte 0
	.byte 6
	.ascii "guile-two\n(display 2)\n"
	.byte 0
	.byte 4
	.ascii "bad name\nprint('never')\n"
	.byte 0
