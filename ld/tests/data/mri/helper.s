! The member of libhelp.a that EXTERN or START must bring in.
	.section ".text"
	.global helper
	.type helper, #function
helper:
	retl
	 nop
	.size helper, .-helper
