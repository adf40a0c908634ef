# MSP430 object with a hand-written attribute section of the "mspabi"
# vendor (beside the one the assembler writes itself): ISA, code and data
# models, and two tags the printer does not know.
	.text
	.globl	start
start:
	ret

	.section .tolk.attributes,"",@0x70000003
	.byte	0x41
	.4byte	.Lend - .Lvendor + 4
.Lvendor:
	.asciz	"mspabi"
.Lfile:
	.byte	1
	.4byte	.Lend - .Lfile
	.uleb128 4
	.uleb128 2
	.uleb128 6
	.uleb128 2
	.uleb128 8
	.uleb128 3
	.uleb128 10
	.uleb128 5
	.uleb128 11
	.asciz	"hi"
.Lend:
