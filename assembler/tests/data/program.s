	.text
	.global	_start
_start:
	save	%sp, -96, %sp
	set	counter, %o0
	ld	[%o0], %o1
	add	%o1, 1, %o1
	st	%o1, [%o0]
	sethi	%hi(buf), %o2
	or	%o2, %lo(buf), %o2
	call	puts
	 nop
1:	cmp	%o1, 10
	bne	1b
	 nop
	ret
	 restore
	.data
	.align 4
counter:
	.word	5
	.word	_start
	.bss
buf:	.skip 16
