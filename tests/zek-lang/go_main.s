# Written by gen_more_fixtures.py; do not edit.
	.text
	.globl	"main"
	.type	"main",@function
	.p2align	2
"main":
	retl
	nop
	.size	"main", 8
	.globl	"main.main"
	.type	"main.main",@function
	.p2align	2
"main.main":
	retl
	nop
	.size	"main.main", 8
