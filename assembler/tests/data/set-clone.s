! Redefining a .set or "=" symbol makes a new symbol: what was assembled
! before keeps the value then in force, and only the last is written.
	.data
	.globl g
	.set g, 1
	.word g
	.set g, 2
v = 3
v:	.word v
	.word h
h = l
l:	.word 0
h = 7
