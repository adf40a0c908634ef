	.data
	.ascii "\a\b\f\n\r\t\v\\\"\x41\x4g\x\101\1\777\08\e\z"
	.asciz "unterminated\
	.string "\x123456789", "\0", ""
	.byte 'a, '\n, '\\, '\x7f, '\101
	.string8 "a\ " 
	.ascii "a" "b" , "c"
	.ascii "tab	in"
