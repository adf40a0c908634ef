# A LEB128 value measuring the bytes after it: 16383 or 16384 bytes away
# as its own size is 2 or 3 bytes, so the layout bounces until the data
# alignment after it takes one more unit of padding.  In code the
# alignment pads with instructions and the layout never settles.
	.ifdef code
	.text
	.else
	.data
	.endif
	.align 4
	.byte 1, 2
	.uleb128 end - start
start:	.space 16383
	.align 4
end:
