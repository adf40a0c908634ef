! Walks the mysec entries of all objects from __start_mysec to
! __stop_mysec.
	.section ".text"
	.global _start
_start:
	set	__start_mysec, %o0
	set	__stop_mysec, %o1
	retl
	 nop
