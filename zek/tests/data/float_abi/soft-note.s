! The float-ABI record of soft-float objects, written out by hand: one note
! owned by "SPARC", type 1, whose word 2 says floats and doubles travel in
! the integer registers.
	.section .note.sparc.float-abi,"",@note
	.p2align 2
	.word 6			! name size, with the NUL
	.word 4			! descriptor size
	.word 1			! type: float ABI
	.ascii "SPARC\0\0\0"	! name, padded to 4
	.word 2			! soft float
