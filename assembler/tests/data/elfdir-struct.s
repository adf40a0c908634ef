# .struct and .offset lay out fields in the absolute section; an
# instruction there is an error and assembly goes on in .text.
	.struct 8
field:	.struct 12
next:	nop
	.text
	.word field, next
