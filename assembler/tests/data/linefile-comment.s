# 6-byte padding follows; this comment changes no line number
	.err
# 20 "foo.c" 1 3
	.err
# 30 "bar.c" 1 2
# 40 "baz.c" 7
	.err
# 50 junk after the number
	.err
