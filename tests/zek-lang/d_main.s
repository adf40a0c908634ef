# Written by gen_more_fixtures.py; do not edit.
	.text
	.globl	"main"
	.type	"main",@function
	.p2align	2
"main":
	retl
	nop
	.size	"main", 8
	.globl	"D main"
	.type	"D main",@function
	.p2align	2
"D main":
	retl
	nop
	.size	"D main", 8
