# -msoft-float marks the object with one non-allocated note: owner "SPARC",
# type 1, a one-word description 2 (soft float); -mhard-float, the
# default, writes none.
	.text
	nop
