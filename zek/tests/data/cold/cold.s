! A function in two pieces, written by hand: main's usual path in .text and
! its rarely taken path (local symbol main.cold) in .text.cold, with another
! function linked between them.  Its debug information gives main's block
! as two address ranges (DW_AT_ranges); the unit spans both sections.
! Assemble with our as, link after start.o with platform/leon3rt/leon3.ld.

	.section	.text
	.align	4
	.global	main
	.type	main, #function
main:
.Lmain_hot:
	save	%sp, -96, %sp
	cmp	%i0, 0
	be	.Lmain_cold
	nop
	ret
	restore	%g0, 0, %o0
.Lmain_hot_end:
	.size	main, .Lmain_hot_end-main

	.align	4
	.global	helper
	.type	helper, #function
helper:
.Lhelper:
	retl
	add	%o0, 1, %o0
.Lhelper_end:
	.size	helper, .Lhelper_end-helper

	.section	.text.cold,"ax",@progbits
	.align	4
	.type	main.cold, #function
main.cold:
.Lmain_cold:
	call	helper
	mov	2, %o0
	ret
	restore	%g0, %o0, %o0
.Lmain_cold_end:
	.size	main.cold, .Lmain_cold_end-main.cold

	.section	.debug_abbrev,"",@progbits
.Labbrev:
	.byte	1		! compile unit, with children
	.byte	0x11
	.byte	1
	.byte	0x25, 0x08	! producer, string
	.byte	0x13, 0x05	! language, data2
	.byte	0x03, 0x08	! name, string
	.byte	0x11, 0x01	! low_pc, addr
	.byte	0x55, 0x17	! ranges, sec_offset
	.byte	0, 0
	.byte	2		! subprogram in several ranges
	.byte	0x2e
	.byte	0
	.byte	0x03, 0x08	! name, string
	.byte	0x3f, 0x19	! external, flag_present
	.byte	0x49, 0x13	! type, ref4
	.byte	0x55, 0x17	! ranges, sec_offset
	.byte	0, 0
	.byte	3		! subprogram in one range
	.byte	0x2e
	.byte	0
	.byte	0x03, 0x08	! name, string
	.byte	0x3f, 0x19	! external, flag_present
	.byte	0x49, 0x13	! type, ref4
	.byte	0x11, 0x01	! low_pc, addr
	.byte	0x12, 0x06	! high_pc, data4 (a length)
	.byte	0, 0
	.byte	4		! base type
	.byte	0x24
	.byte	0
	.byte	0x03, 0x08	! name, string
	.byte	0x3e, 0x0b	! encoding, data1
	.byte	0x0b, 0x0b	! byte_size, data1
	.byte	0, 0
	.byte	0

	.section	.debug_info,"",@progbits
.Lcu:
	.long	.Lcu_end-.Lcu_version	! unit length
.Lcu_version:
	.half	4			! DWARF 4
	.long	.Labbrev
	.byte	4			! address size
	.byte	1
	.asciz	"hand-written"
	.half	0x0c			! C99
	.asciz	"cold.c"
	.long	0
	.long	.Lranges_cu
	.byte	2
	.asciz	"main"
	.long	.Lint-.Lcu
	.long	.Lranges_main
	.byte	3
	.asciz	"helper"
	.long	.Lint-.Lcu
	.long	.Lhelper
	.long	.Lhelper_end-.Lhelper
.Lint:
	.byte	4
	.asciz	"int"
	.byte	5			! signed
	.byte	4
	.byte	0
.Lcu_end:

	.section	.debug_ranges,"",@progbits
.Lranges_main:
	.long	.Lmain_hot, .Lmain_hot_end
	.long	.Lmain_cold, .Lmain_cold_end
	.long	0, 0
.Lranges_cu:
	.long	.Lmain_hot, .Lhelper_end
	.long	.Lmain_cold, .Lmain_cold_end
	.long	0, 0
