! One section reached from the entry and one reached from nowhere.
	.section ".text"
	.global _start
	.type _start, #function
_start:
	call	used
	 nop
	ta	0
	.size _start, .-_start
	.section ".text.used","ax",@progbits
	.global used
	.type used, #function
used:
	retl
	 nop
	.size used, .-used
	.section ".text.unused","ax",@progbits
	.global unused
	.type unused, #function
unused:
	retl
	 nop
	.size unused, .-unused
