# Rows from .file/.loc: a line step of 9 (advance_line first), a step of 3
# over one instruction (special opcode 35), two .loc before one
# instruction (two rows at one address), columns, flags, a discriminator
# and a second file.
	.file	"basic.c"
	.file	1 "src/basic.c"
	.file	2 "include/defs.h"
	.text
	.globl	f
f:
	.loc	1 10 0
	save	%sp, -96, %sp
	.loc	1 13 5 prologue_end
	mov	1, %o0
	.loc	1 22 7
	mov	2, %o1
	.loc	2 3 0 is_stmt 0
	.loc	2 4 0 discriminator 3
	add	%o0, %o1, %o0
	.loc	1 22 7 is_stmt 1 basic_block
	ret
	restore
