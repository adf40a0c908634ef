# A label, or a symbol made by .equiv, keeps its value: assigning to it
# again is an error and the first value stays.  Symbols made by "=" or
# .set may be given new values.
	.data
x:	.byte 1
x = 2
	.set x, 3
	.equ x, 4
	.equiv y, 5
y = 6
z = 7
	.set z, 8
	.equiv z, 9
	.byte y, z
