! SystemTap probe notes written by hand: three probe sites in main, one
! probe with a semaphore, a base section that the notes refer to, and the
! argument texts a SPARC compiler would record.
	.text
	.align 4
	.global main
	.type main, #function
main:
	save %sp, -96, %sp
.Lstart:
	nop
.Lfinish:
	nop
.Ltick:
	nop
	mov 0, %i0
	ret
	restore
	.size main, .-main

	.section .probes, "aw", @progbits
	.align 2
	.global tolk_start_semaphore
tolk_start_semaphore:
	.2byte 0

	.section .stapsdt.base, "a", @progbits
	.global _.stapsdt.base
_.stapsdt.base:
	.space 1

	.section .note.stapsdt, "", @note
	.align 4
	.4byte 8, .Ld1e-.Ld1, 3
	.asciz "stapsdt"
.Ld1:
	.4byte .Lstart, _.stapsdt.base, tolk_start_semaphore
	.asciz "tolk"
	.asciz "start"
	.asciz "-4@%o0 4@[%fp-8]"
.Ld1e:
	.align 4
	.4byte 8, .Ld2e-.Ld2, 3
	.asciz "stapsdt"
.Ld2:
	.4byte .Lfinish, _.stapsdt.base, 0
	.asciz "tolk"
	.asciz "finish"
	.asciz ""
.Ld2e:
	.align 4
	.4byte 8, .Ld3e-.Ld3, 3
	.asciz "stapsdt"
.Ld3:
	.4byte .Ltick, _.stapsdt.base, 0
	.asciz "app"
	.asciz "tick"
	.asciz "8@%i0"
.Ld3e:
	.align 4
