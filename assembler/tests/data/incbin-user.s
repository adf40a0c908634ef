# Includes bytes found through -I and names them in the dependency file.
	.data
	.byte 0xaa
	.incbin "incbin.dat", 7
