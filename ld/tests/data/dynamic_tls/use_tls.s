! Thread-local accesses of an executable: general dynamic against the
! library's variable (the add in the call's delay slot, then with the
! add before the call), initial exec against the library's other one,
! and general dynamic against a variable of its own.  The marker
! relocations of the add, call and load are written with .reloc.
	.data
	.p2align 2
value:
	.word	0x44

	.section .tdata,"awT",@progbits
	.p2align 2
	.type	mine,@object
mine:
	.word	0x33
	.size	mine, 4

	.text
	.globl	__tls_get_addr
	.globl	_start
	.type	_start,@function
	.p2align 2
_start:
	save %sp, -96, %sp
	sethi %tgd_hi22(lib_gd), %o0
	add %o0, %tgd_lo10(lib_gd), %o0
1:	.word 0x40000000		! call __tls_get_addr
	.reloc 1b, R_SPARC_TLS_GD_CALL, lib_gd
2:	add %l7, %o0, %o0
	.reloc 2b, R_SPARC_TLS_GD_ADD, lib_gd
	sethi %tgd_hi22(lib_gd), %o0
	add %o0, %tgd_lo10(lib_gd), %o0
3:	add %l7, %o0, %o0
	.reloc 3b, R_SPARC_TLS_GD_ADD, lib_gd
4:	.word 0x40000000
	.reloc 4b, R_SPARC_TLS_GD_CALL, lib_gd
	sethi %hi(value), %o2		! moves into the call's place
	sethi %tie_hi22(lib_ie), %o1
	add %o1, %tie_lo10(lib_ie), %o1
6:	ld [%l7 + %o1], %o1
	.reloc 6b, R_SPARC_TLS_IE_LD, lib_ie
7:	add %g7, %o1, %o1
	.reloc 7b, R_SPARC_TLS_IE_ADD, lib_ie
	sethi %tgd_hi22(mine), %o2
	add %o2, %tgd_lo10(mine), %o2
8:	add %l7, %o2, %o0
	.reloc 8b, R_SPARC_TLS_GD_ADD, mine
9:	.word 0x40000000
	.reloc 9b, R_SPARC_TLS_GD_CALL, mine
	nop
	ret
	restore
	.size	_start, .-_start
