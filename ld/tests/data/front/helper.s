! The member of libhelp.a that comes in only when something asks for helper.
	.section ".text"
	.global helper
	.type helper, #function
helper:
	retl
	 nop
	.size helper, .-helper
	.section ".data"
	.global limit
limit:
	.word	2
