# A .size that is not a constant at the end: an error unless
# --size-check=warning.
	.text
s:	nop
	.size s, undefined_sym
