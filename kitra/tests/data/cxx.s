! A SPARC object whose symbols carry C++ names in the Itanium encoding.
	.text
	.globl	_Z3fooi
	.type	_Z3fooi,@function
_Z3fooi:
	save	%sp, -96, %sp
	call	_ZN3abc3getEv
	nop
	ret
	restore
	.size	_Z3fooi, .-_Z3fooi
