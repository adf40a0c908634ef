! The hostile twin of probes.s: one sound note among notes whose fields
! run past their descriptors, and a last note whose size runs past the
! note section.
	.text
	.align 4
	.global main
	.type main, #function
main:
	retl
	nop
	.size main, .-main

	.section .stapsdt.base, "a", @progbits
_.stapsdt.base:
	.space 1

	.section .note.stapsdt, "", @note
	.align 4
! Sound.
	.4byte 8, .Lok_end-.Lok, 3
	.asciz "stapsdt"
.Lok:
	.4byte main, _.stapsdt.base, 0
	.asciz "tolk"
	.asciz "ok"
	.asciz ""
.Lok_end:
	.align 4
! Too short for the three addresses.
	.4byte 8, 6, 3
	.asciz "stapsdt"
	.byte 1, 2, 3, 4, 5, 6
	.align 4
! A provider name without its NUL.
	.4byte 8, 15, 3
	.asciz "stapsdt"
	.4byte main, _.stapsdt.base, 0
	.ascii "abc"
	.align 4
! A probe name without its NUL.
	.4byte 8, 19, 3
	.asciz "stapsdt"
	.4byte main, _.stapsdt.base, 0
	.asciz "tolk"
	.ascii "nam"
	.align 4
! A byte after the argument text's NUL.
	.4byte 8, 23, 3
	.asciz "stapsdt"
	.4byte main, _.stapsdt.base, 0
	.asciz "tolk"
	.asciz "arg"
	.asciz ""
	.byte 7
	.align 4
! A descriptor that claims more bytes than the section holds.
	.4byte 8, 4096, 3
	.asciz "stapsdt"
	.4byte main, _.stapsdt.base, 0
