# With -I, the current folder is searched first, then the -I folders.
	.include "order.inc"
