! A SPARC object with a source-file symbol, which only a listing of
! debugging symbols shows.
	.file	"debug.c"
	.text
	.globl	start
	.type	start,@function
start:
	retl
	nop
	.size	start, .-start
