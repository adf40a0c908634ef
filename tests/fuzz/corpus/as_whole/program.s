	.file "p.c"
	.section ".text"
	.align 4
	.global main
	.type main, #function
	.proc 04
main:
	save %sp, -96, %sp
	sethi %hi(.LC0), %o0
	or %o0, %lo(.LC0), %o0
	call puts, 0
	 nop
	mov 0, %i0
	ret
	restore
	.size main, .-main
	.section .rodata
.LC0:	.asciz "hello"
	.macro m a
	.byte \a
	.endm
	m 3
	.rept 3
	.byte 1
	.endr
	.if 1
	.word 2
	.endif
	.cfi_startproc
	.cfi_endproc
	.loc 1 2 0
