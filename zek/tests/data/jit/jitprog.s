! A program that registers one piece of code through the JIT interface:
! it fills a code entry for an image the test JIT reader understands,
! sets the descriptor's action, calls the registration function, then
! unregisters the entry the same way.  Hand-written for our as and ld.
	.text
	.globl	__jit_debug_register_code
	.p2align 2
	.type	__jit_debug_register_code,@function
__jit_debug_register_code:
	retl
	nop
	.size	__jit_debug_register_code, .-__jit_debug_register_code

	.globl	main
	.p2align 2
	.type	main,@function
main:
	save	%sp, -96, %sp
	sethi	%hi(__jit_debug_descriptor), %l0
	or	%l0, %lo(__jit_debug_descriptor), %l0
	sethi	%hi(jit_entry), %l1
	or	%l1, %lo(jit_entry), %l1
	! register: action 1, relevant and first entry the one entry
	mov	1, %o0
	st	%o0, [%l0+4]
	st	%l1, [%l0+8]
	st	%l1, [%l0+12]
	call	__jit_debug_register_code
	nop
	! unregister: action 2, the list empty again
	mov	2, %o0
	st	%o0, [%l0+4]
	st	%g0, [%l0+12]
	call	__jit_debug_register_code
	nop
	mov	0, %i0
	ret
	restore
	.size	main, .-main

	.data
	.globl	__jit_debug_descriptor
	.p2align 3
	.type	__jit_debug_descriptor,@object
__jit_debug_descriptor:
	.word	1, 0, 0, 0
	.size	__jit_debug_descriptor, 16

	.p2align 3
	.type	jit_entry,@object
jit_entry:
	.word	0, 0, jit_image, 0, 0, jit_image_end - jit_image
	.size	jit_entry, 24

jit_image:
	.ascii	"file jit.c\nblock 40000000 40000008 jitted\nline 3 40000000\n"
jit_image_end:
