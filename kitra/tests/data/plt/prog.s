! A program that calls the library's versioned function through the PLT.
	.text
	.global	_start
	.type	_start, #function
_start:
	save	%sp, -96, %sp
	call	adler32
	 nop
	ret
	 restore
