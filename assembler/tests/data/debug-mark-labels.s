# With .loc_mark_labels 1 a label in code gets a row of its own at the
# current location, marked as the start of a basic block.
	.file	1 "m.c"
	.loc_mark_labels 1
	.text
	.loc	1 5 0
	nop
lab:
	nop
