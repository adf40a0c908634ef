# Mistakes in .file and .loc directives and what each one reports; the
# step of six bytes between the rows of lines 2 and 3 is reported once.
	.file	0 "zero.c"
	.file	1 "one.c"
	.file	2 "two.c"
	.file	1 "again.c"
	.text
	.loc	3 1
	.loc	1 1 is_stmt 2
	.loc	1 1 isa -1
	.loc	1 1 discriminator -1
	.loc	1 1 frobnicate
	.loc_mark_labels 2
	.loc	1 2
	nop
	.byte	0, 0
	.loc	1 3
	nop
	.p2align 2
	.loc	1 4
	nop
