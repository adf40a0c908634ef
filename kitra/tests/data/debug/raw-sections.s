# A ".stab"/".stabstr" pair written byte by byte: two units, each opened by
# a header entry whose value is the size of its strings; a string ending in
# a backslash continued by the next entry; an entry whose string offset lies
# past the strings; and four trailing bytes that make no whole entry.
# Unit 1 strings (base 0):  0 "", 1 "a.c", 5 "int:t1=...", 39 "v:\", 43 "G1"
# Unit 2 strings (base 46): 0 "", 1 "b.c", 5 "int:t1=...", 39 "w:G1"
	.section .stab
	.word	0
	.byte	0, 0
	.half	6
	.word	46
	.word	1
	.byte	0x64, 0
	.half	0
	.word	0
	.word	5
	.byte	0x80, 0
	.half	0
	.word	0
	.word	39
	.byte	0x20, 0
	.half	0
	.word	0x10
	.word	43
	.byte	0x20, 0
	.half	0
	.word	0
	.word	0x7777
	.byte	0x80, 0
	.half	0
	.word	0
	.word	0
	.byte	0x64, 0
	.half	0
	.word	0
	.word	0
	.byte	0, 0
	.half	3
	.word	44
	.word	1
	.byte	0x64, 0
	.half	0
	.word	0
	.word	5
	.byte	0x80, 0
	.half	0
	.word	0
	.word	39
	.byte	0x20, 0
	.half	0
	.word	0x20
	.byte	1, 2, 3, 4
	.section .stabstr
	.byte	0
	.asciz	"a.c"
	.asciz	"int:t1=r1;-2147483648;2147483647;"
	.asciz	"v:\\"
	.asciz	"G1"
	.byte	0
	.asciz	"b.c"
	.asciz	"int:t1=r1;-2147483648;2147483647;"
	.asciz	"w:G1"
