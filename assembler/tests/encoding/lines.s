! Line directives beyond what clang writes: two files, statement flags,
! discriminators, big line and address steps, and a second code section.
	.file	1 "lines.c"
	.file	2 "include/lines.h"
	.text
	.globl	f
f:
	.loc	1 10 0
	save	%sp, -96, %sp
	.loc	1 11 5 prologue_end
	mov	1, %o0
	.loc	1 11 9 is_stmt 0
	add	%o0, 2, %o0
	.loc	2 3 1 is_stmt 1
	sub	%o0, 1, %o0
	.loc	2 3 1 discriminator 2
	sub	%o0, 1, %o0
	.loc	1 4000 2 basic_block
	nop
	.loc	1 12 0
	.skip	4096
	.loc	1 1 1 epilogue_begin
	ret
	restore

	.section .text.other,"ax",@progbits
g:
	.loc	2 20 0
	nop
	.loc	2 19 7 is_stmt 0
	nop
	.loc	1 30 0 is_stmt 1
	retl
	nop
