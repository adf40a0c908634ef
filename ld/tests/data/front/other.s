! The member of libhelp.a that start.o needs, so the archive is always used.
	.section ".text"
	.global other
	.type other, #function
other:
	retl
	 nop
	.size other, .-other
