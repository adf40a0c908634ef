# Frame information written as plain data, as older compilers do.  In
# .eh_frame (code alignment 1, "zR", an FDE augmentation of 4 bytes) the
# DW_CFA_advance_loc4 steps of 4 and 0x20 bytes (labels in one frag) become
# DW_CFA_advance_loc; the 0x120-byte step across frags is sized after
# relaxation as DW_CFA_advance_loc2.  In .debug_frame (code alignment 4)
# the steps are written divided by 4.
	.text
	.globl	f
f:
.LFB0:
	save	%sp, -96, %sp
.LCFI0:
	.skip	0x20
.LCFI1:
	nop
	.p2align 4
	.skip	0x114
.LCFI2:
	ret
	restore
.LFE0:

	.section .eh_frame,"a",@progbits
.Lframe1:
	.long	.LECIE1-.LSCIE1
.LSCIE1:
	.long	0x0
	.byte	0x1
	.string	"zR"
	.uleb128 0x1
	.sleb128 -4
	.byte	0xf
	.uleb128 0x1
	.byte	0x1b
	.byte	0xc
	.uleb128 0xe
	.uleb128 0x0
	.align	4
.LECIE1:
.LSFDE1:
	.long	.LEFDE1-.LASFDE1
.LASFDE1:
	.long	.LASFDE1-.Lframe1
	.long	%r_disp32(.LFB0)
	.long	.LFE0-.LFB0
	.uleb128 0x4
	.long	0
	.byte	0x4
	.long	.LCFI0-.LFB0
	.byte	0xd
	.uleb128 0x1e
	.byte	0x4
	.long	.LCFI1-.LCFI0
	.byte	0x2d
	.byte	0x4
	.long	.LCFI2-.LCFI1
	.byte	0x9
	.uleb128 0xf
	.uleb128 0x1f
	.align	4
.LEFDE1:

	.section .debug_frame,"",@progbits
.Lframe2:
	.long	.LECIE2-.LSCIE2
.LSCIE2:
	.long	0xffffffff
	.byte	0x1
	.string	""
	.uleb128 0x4
	.sleb128 -4
	.byte	0xf
	.byte	0xc
	.uleb128 0xe
	.uleb128 0x0
	.align	4
.LECIE2:
.LSFDE2:
	.long	.LEFDE2-.LASFDE2
.LASFDE2:
	.long	.Lframe2
	.long	.LFB0
	.long	.LFE0-.LFB0
	.byte	0x4
	.long	(.LCFI1-.LCFI0)/4
	.byte	0x4
	.long	(.LCFI2-.LCFI1)/4
	.byte	0x2d
	.align	4
.LEFDE2:
