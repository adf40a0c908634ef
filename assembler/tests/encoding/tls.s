! The thread-local access models, each instruction of a sequence marked
! with its relocation operator.  (llvm-mc 14 knows no %gdop operators:
! those are in the program tests, tls.cases.)
	.section .tbss,"awT",@nobits
	.align	4
lvar:	.word	0
	.text
	! general dynamic
	sethi	%tgd_hi22(gvar), %o0
	add	%o0, %tgd_lo10(gvar), %o0
	add	%l7, %o0, %o0, %tgd_add(gvar)
	call	__tls_get_addr, %tgd_call(gvar)
	nop
	! local dynamic
	sethi	%tldm_hi22(lvar), %o0
	add	%o0, %tldm_lo10(lvar), %o0
	add	%l7, %o0, %o0, %tldm_add(lvar)
	call	__tls_get_addr, %tldm_call(lvar)
	nop
	sethi	%tldo_hix22(lvar), %o1
	xor	%o1, %tldo_lox10(lvar), %o1
	add	%o0, %o1, %o1, %tldo_add(lvar)
	! initial exec
	sethi	%tie_hi22(gvar), %o0
	add	%o0, %tie_lo10(gvar), %o0
	ld	[%l7 + %o0], %o0, %tie_ld(gvar)
	add	%g7, %o0, %o0, %tie_add(gvar)
	! local exec
	sethi	%tle_hix22(lvar+4), %o0
	xor	%o0, %tle_lox10(lvar+4), %o0
	add	%g7, %o0, %o0
