# Big-endian PowerPC object with hand-written GNU build attributes: each
# Power tag, an unnamed value, the generic forms, and a struct-return tag
# cut off at the end of its group.
	.text
	.globl	start
start:
	blr

	.section .gnu.attributes,"",@0x6ffffff5
	.byte	0x41
	.4byte	.Lend - .Lvendor + 4
.Lvendor:
	.asciz	"gnu"
.Lfile:
	.byte	1
	.4byte	.Lend - .Lfile
	.uleb128 4
	.uleb128 1
	.uleb128 8
	.uleb128 3
	.uleb128 12
	.uleb128 2
	.uleb128 4
	.uleb128 9
	.uleb128 5
	.asciz	"x"
	.uleb128 6
	.uleb128 3
	.uleb128 12
.Lend:
