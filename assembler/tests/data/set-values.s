# Values no symbol can take: nothing, a bignum, floating literals.  A
# label of this name keeps its place and the value goes nowhere.
	.set x,
	.set y, 0x123456789012345678901234567890
	.set z, 0f1.5
	.set w, -0d2.5
lab:	.set lab,
# "0f" before a sign and a label reference is still the label.
0:	.byte 1
	.set d, 0f-0b
0:	.byte 2
