	ld [%o1+8], %o0 ! load
# 12 "x.c"
	.byte 'a', 2 /* c */
lab:	  add  %o0 ,  1,%o1 ; nop
	.ascii "a\"b"
