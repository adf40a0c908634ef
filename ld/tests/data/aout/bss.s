! A zeroed buffer, for the a.out cases that place .bss.
	.section ".bss"
	.global buffer
	.align 8
buffer:
	.skip	64
