	umul %o0, %o1, %o2
	udiv %o0, %o1, %o2
	smul %o0, %o1, %o2
	sdiv %o0, %o1, %o2
