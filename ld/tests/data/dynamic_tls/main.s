! A program built without -fPIC against lib.so: an absolute load of the
! library's data word (a copy relocation) and a call of its function
! (a PLT entry).
	.text
	.globl	_start
	.type	_start,@function
	.p2align 2
_start:
	save %sp, -96, %sp
	sethi %hi(counter), %o1
	ld [%o1 + %lo(counter)], %o0
	call helper
	nop
	ret
	restore
	.size	_start, .-_start
