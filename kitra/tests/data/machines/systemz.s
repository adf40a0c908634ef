# S/390 object with hand-written GNU build attributes: the vector ABI tag
# with a named and an unnamed value.
	.text
	.globl	start
start:
	br	%r14

	.section .gnu.attributes,"",@0x6ffffff5
	.byte	0x41
	.4byte	.Lend - .Lvendor + 4
.Lvendor:
	.asciz	"gnu"
.Lfile:
	.byte	1
	.4byte	.Lend - .Lfile
	.uleb128 8
	.uleb128 2
	.uleb128 8
	.uleb128 5
.Lend:
