! A program that copies a function into a RAM buffer at 0x40100000 and
! registers two code entries for it through the JIT interface: an ELF
! image of the function linked by our ld at the buffer's address
! (jitcode.elf, made from jitcode.s at test time and taken in whole by
! .incbin), then a text image the test JIT reader understands.  It calls
! the copy, then unregisters both entries.  Hand-written for our as and ld;
! the offsets in main are those the tests break at.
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
	! +4: copy the function's five words into the buffer
	sethi	%hi(.Ljit_src), %l2
	or	%l2, %lo(.Ljit_src), %l2
	sethi	%hi(0x40100000), %l3
	mov	5, %l4
.Lcopy:
	ld	[%l2], %l5
	st	%l5, [%l3]
	flush	%l3
	add	%l2, 4, %l2
	subcc	%l4, 1, %l4
	bne	.Lcopy
	add	%l3, 4, %l3
	! +48: register the ELF image: the list is that one entry
	sethi	%hi(__jit_debug_descriptor), %l0
	or	%l0, %lo(__jit_debug_descriptor), %l0
	sethi	%hi(elf_entry), %l1
	or	%l1, %lo(elf_entry), %l1
	mov	1, %o0
	st	%o0, [%l0+4]
	st	%l1, [%l0+8]
	st	%l1, [%l0+12]
	call	__jit_debug_register_code
	nop
	! +88: register the text image in front of it
	sethi	%hi(text_entry), %l2
	or	%l2, %lo(text_entry), %l2
	st	%l1, [%l2]
	st	%l2, [%l1+4]
	st	%l2, [%l0+8]
	st	%l2, [%l0+12]
	call	__jit_debug_register_code
	nop
	! +120: run the copy
	sethi	%hi(0x40100000), %l3
	call	%l3
	mov	41, %o0
	! +132: unregister the text image, then the ELF image
	mov	2, %o0
	st	%o0, [%l0+4]
	st	%l2, [%l0+8]
	st	%l1, [%l0+12]
	st	%g0, [%l1+4]
	call	__jit_debug_register_code
	nop
	! +160
	st	%l1, [%l0+8]
	st	%g0, [%l0+12]
	call	__jit_debug_register_code
	nop
	! +176
	mov	0, %i0
	ret
	restore
	.size	main, .-main

	! The instructions of jitted in jitcode.s.
	.p2align 2
.Ljit_src:
	save	%sp, -96, %sp
	st	%i0, [%fp+-4]
	ld	[%fp+-4], %i0
	ret
	restore	%i0, 1, %o0

	.data
	.globl	__jit_debug_descriptor
	.p2align 3
	.type	__jit_debug_descriptor,@object
__jit_debug_descriptor:
	.word	1, 0, 0, 0
	.size	__jit_debug_descriptor, 16

	.globl	elf_entry
	.p2align 3
	.type	elf_entry,@object
elf_entry:
	.word	0, 0, elf_image, 0, 0, elf_image_end - elf_image
	.size	elf_entry, 24

	.globl	text_entry
	.p2align 3
	.type	text_entry,@object
text_entry:
	.word	0, 0, text_image, 0, 0, text_image_end - text_image
	.size	text_entry, 24

	.p2align 3
elf_image:
	.incbin	"jitcode.elf"
elf_image_end:

text_image:
	.ascii	"file jit.c\nblock 40100000 40100014 jitted\nline 5 40100008\n"
text_image_end:
