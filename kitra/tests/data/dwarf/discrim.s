# Line rows with discriminators: line 5 holds two blocks, discriminators 3
# and 1.  Our assembler writes .debug_line from the .loc lines; the
# .debug_info unit is written here by hand (no build-machine path in it),
# with the line table at offset 0 of .debug_line.
	.file	1 "discrim.c"
	.text
	.align	4
	.globl	f
	.type	f, #function
f:
	.loc	1 3 0
	save	%sp, -96, %sp
	.loc	1 5 0 discriminator 3
	add	%i0, 1, %i0
	.loc	1 5 0 discriminator 1
	add	%i0, 2, %i0
	.loc	1 6 0
	ret
	restore
.Lend:
	.size	f, .Lend-f

	.section .debug_abbrev
	.byte	1, 0x11, 1		! compile unit, with children
	.byte	0x03, 0x08		! name, string
	.byte	0x10, 0x06		! stmt_list, data4
	.byte	0x11, 0x01		! low_pc, addr
	.byte	0x12, 0x01		! high_pc, addr
	.byte	0, 0
	.byte	2, 0x2e, 0		! subprogram, no children
	.byte	0x03, 0x08
	.byte	0x11, 0x01
	.byte	0x12, 0x01
	.byte	0, 0
	.byte	0

	.section .debug_info
	.4byte	.Linfo_end - .Linfo_start
.Linfo_start:
	.2byte	2			! version
	.4byte	0			! abbreviations at 0
	.byte	4			! address size
	.uleb128 1
	.asciz	"discrim.c"
	.4byte	0
	.4byte	f
	.4byte	.Lend
	.uleb128 2
	.asciz	"f"
	.4byte	f
	.4byte	.Lend
	.byte	0
.Linfo_end:
