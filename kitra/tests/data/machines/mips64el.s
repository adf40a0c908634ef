# Little-endian MIPS64 object: the assembler's own ABI flags section, and
# hand-written GNU build attributes (FP ABI, MSA, and the generic forms:
# tag 5 and 12 reach the MIPS printer, tag 6 does not).
	.text
	.globl	start
	.ent	start
start:
	jr	$ra
	nop
	.end	start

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
	.uleb128 1
	.uleb128 4
	.uleb128 12
	.uleb128 5
	.asciz	"s"
	.uleb128 6
	.uleb128 9
	.uleb128 12
	.uleb128 3
.Lend:
