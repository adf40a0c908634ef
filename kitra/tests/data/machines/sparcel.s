# Little-endian SPARC object with hand-written GNU build attributes: the
# hardware-capability masks, generic values, a section-scoped group and a
# vendor nobody decodes.
	.text
	.globl	start
start:
	retl
	nop

	.section .gnu.attributes,"",@0x6ffffff5
	.byte	0x41
	.4byte	.Lgnu_end - .Lgnu + 4
.Lgnu:
	.asciz	"gnu"
.Lfile:
	.byte	1
	.4byte	.Lfile_end - .Lfile
	.uleb128 4
	.uleb128 0x30
	.uleb128 8
	.uleb128 0x10001
	.uleb128 5
	.asciz	"odd"
	.uleb128 6
	.uleb128 7
	.uleb128 32
	.uleb128 1
	.asciz	"acme"
.Lfile_end:
.Lsect:
	.byte	2
	.4byte	.Lsect_end - .Lsect
	.uleb128 1
	.uleb128 2
	.uleb128 0
	.uleb128 4
	.uleb128 0x200
	.uleb128 4
	.uleb128 0
.Lsect_end:
.Lgnu_end:
	.4byte	.Lacme_end - .Lacme + 4
.Lacme:
	.asciz	"acme"
	.byte	1
	.4byte	9
	.ascii	"\001\002\003\004"
.Lacme_end:
