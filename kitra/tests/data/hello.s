! A small SPARC object for the symbol and size listers and the demo:
! global and local code, initialised, read-only and zeroed data, an
! undefined call and a common block.
	.text
	.globl	main
	.type	main,@function
main:
	save	%sp, -96, %sp
	sethi	%hi(message), %o0
	call	puts
	or	%o0, %lo(message), %o0
	ret
	restore
	.size	main, .-main

	.type	helper,@function
helper:
	retl
	nop
	.size	helper, .-helper

	.section	.rodata
	.globl	message
	.type	message,@object
message:
	.asciz	"hello"
	.size	message, 6

	.data
	.globl	counter
	.type	counter,@object
counter:
	.word	42
	.size	counter, 4

	.bss
	.globl	buffer
	.type	buffer,@object
buffer:
	.skip	64
	.size	buffer, 64

	.comm	shared,16,4
