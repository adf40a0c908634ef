! One copy of the inline function f() (a COMDAT group, as C++ compilers
! emit it) and the caller g1, both with unwind records.
	.section .text._Z1fv,"axG",@progbits,_Z1fv,comdat
	.weak _Z1fv
	.type _Z1fv,@function
_Z1fv:
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	ret
	restore
	.cfi_endproc
	.size _Z1fv, .-_Z1fv
	.text
	.globl g1
g1:
	.cfi_startproc
	call _Z1fv
	nop
	retl
	nop
	.cfi_endproc
