# The attributes section also made by the source: its own bytes come once,
# padded by the alignment, then the block of the directives.
	.section .gnu.attributes,"",@progbits
	.byte 1, 2, 3
	.balign 4
	.text
	nop
	.tolk_attribute 4, 1
	.tolk_attribute 5, "xy"
