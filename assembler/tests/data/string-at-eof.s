# The input ends inside a string: the quote and the newline are supplied,
# with one warning.
	.data
	.ascii "ab