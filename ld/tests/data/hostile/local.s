! A protected function, called and pointed at, that loads a word through a
! local label: .text relocates against the section symbol of .data.  The
! frame description goes to .debug_frame, with relocations of its own.
	.cfi_sections .debug_frame
	.text
	.global	f
	.protected f
	.type	f, #function
f:
	.cfi_startproc
	sethi	%hi(local), %o0
	ld	[%o0 + %lo(local)], %o0
	call	f
	 nop
	retl
	 nop
	.cfi_endproc

	.data
local:	.word	42
	.word	f
