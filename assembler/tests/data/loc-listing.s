	.file 1 "loc-listing.c"
	.text
	.loc 1 2 0
	nop
	.loc 1 1
	nop
