! A library function that the version script below exports as ZLIB_1.0.
	.text
	.global	adler32
	.type	adler32, #function
adler32:
	retl
	 mov	1, %o0
	.size	adler32, .-adler32
