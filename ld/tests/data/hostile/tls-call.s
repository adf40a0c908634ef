! A general-dynamic TLS call relocation placed by hand, in a file that
! never names __tls_get_addr: a shared link has no function to call.
	.text
	.global	f
f:
	.reloc	., R_SPARC_TLS_GD_CALL, x
	call	f
	 nop

	.section .tbss,"awT",@nobits
x:	.skip	4
