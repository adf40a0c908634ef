# .file and .appfile name the sources they stand for; each new name is a
# dependency, a repeated .appfile changes nothing.
	.file "first.c"
	.appfile "second.c"
	.appfile "second.c"
	.data
	.byte 1
