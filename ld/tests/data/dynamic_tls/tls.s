! Every TLS access form of one function, position-independent: general
! dynamic against gvar, local dynamic with offsets against the local
! lvar, initial exec against ivar, local exec against lvar.  The marker
! relocations of the adds, calls and loads are written with .reloc.
	.section .tdata,"awT",@progbits
	.align 4
	.globl gvar
	.type gvar,@object
gvar:	.word 0x11
	.size gvar,4
	.globl ivar
	.type ivar,@object
ivar:	.word 0x33
	.size ivar,4
	.type lvar,@object
lvar:	.word 0x22
	.size lvar,4
	.text
	.globl f
	.type f,@function
	.globl __tls_get_addr
	.p2align 2
f:
	save %sp, -96, %sp
	sethi %tgd_hi22(gvar), %o0
	add %o0, %tgd_lo10(gvar), %o0
1:	add %l7, %o0, %o0
	.reloc 1b, R_SPARC_TLS_GD_ADD, gvar
2:	.word 0x40000000
	.reloc 2b, R_SPARC_TLS_GD_CALL, gvar
	nop
	sethi %tldm_hi22(lvar), %o1
	add %o1, %tldm_lo10(lvar), %o1
3:	add %l7, %o1, %o0
	.reloc 3b, R_SPARC_TLS_LDM_ADD, lvar
4:	.word 0x40000000
	.reloc 4b, R_SPARC_TLS_LDM_CALL, lvar
	nop
	sethi %tldo_hix22(lvar), %o2
	xor %o2, %tldo_lox10(lvar), %o2
5:	add %o0, %o2, %o3
	.reloc 5b, R_SPARC_TLS_LDO_ADD, lvar
	sethi %tie_hi22(ivar), %o4
	add %o4, %tie_lo10(ivar), %o4
6:	ld [%l7 + %o4], %o4
	.reloc 6b, R_SPARC_TLS_IE_LD, ivar
7:	add %g7, %o4, %o4
	.reloc 7b, R_SPARC_TLS_IE_ADD, ivar
	sethi %tle_hix22(lvar), %o5
	xor %o5, %tle_lox10(lvar), %o5
	ret
	restore
	.size f, .-f
