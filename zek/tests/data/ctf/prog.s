! A program without debugging sections whose types the CTF data written by
! ctf_fixture_writer describes: an int, a struct point, a string pointer,
! an enum and a list node.
	.text
	.globl	main
	.p2align	2
	.type	main,@function
main:
	retl
	 mov	0, %o0
	.size	main, .-main

	.data
	.globl	g
	.p2align	2
	.type	g,@object
	.size	g, 4
g:
	.word	42
	.globl	origin
	.p2align	2
	.type	origin,@object
	.size	origin, 8
origin:
	.word	3
	.word	-4
	.globl	hue
	.p2align	2
	.type	hue,@object
	.size	hue, 4
hue:
	.word	2
	.globl	greeting
	.p2align	2
	.type	greeting,@object
	.size	greeting, 4
greeting:
	.word	.Lhello

	.section	.rodata
.Lhello:
	.asciz	"hi"

	.bss
	.globl	counter
	.p2align	2
	.type	counter,@object
	.size	counter, 4
counter:
	.skip	4
