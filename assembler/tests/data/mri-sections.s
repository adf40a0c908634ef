# .section has no MRI form on this target; .end takes no start address.
	.section .foo
	.pushsection .bar
	.end start
	.byte 1
