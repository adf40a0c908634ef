# Common storage: local symbols go to .bss with their alignment, others
# become common symbols.
	.local	counter
	.comm	counter,4,4
	.comm	shared,8,8
	.comm	plain,12
	.lcomm	buf,6
	.local	bytes
	.comm	bytes,3
	.comm	segment,4,"bss"
	.comm	shared,16
	.comm	huge,0x100000000
	.text
	.word	counter, buf, bytes
