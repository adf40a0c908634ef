! Global definitions of every visibility, a weak hidden one and a hidden
! common, all referred to from _start.
	.section ".text"
	.global _start
	.type _start, #function
_start:
	call	hid
	 nop
	call	intern
	 nop
	call	prot
	 nop
	sethi	%hi(weakhid), %o0
	sethi	%hi(comm), %o1
	ta	0
	.size _start, .-_start

	.global hid
	.hidden hid
	.type hid, #function
hid:
	retl
	 nop
	.size hid, .-hid

	.global intern
	.internal intern
intern:
	retl
	 nop

	.global prot
	.protected prot
prot:
	retl
	 nop

	.weak weakhid
	.hidden weakhid
weakhid:
	nop

	.comm comm, 8, 4
	.hidden comm
