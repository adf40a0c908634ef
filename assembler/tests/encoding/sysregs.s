! Reads and writes of the state registers, and their synthetic forms.
	.text
	rd	%y, %g1
	rd	%asr1, %g1
	rd	%asr15, %g2
	rd	%asr16, %g3
	rd	%asr31, %g4
	rd	%psr, %l0
	rd	%wim, %l1
	rd	%tbr, %l2
	wr	%g1, %g2, %y
	wr	%g1, 0x123, %y
	wr	%g1, -1, %asr1
	wr	%g1, %g2, %asr16
	wr	%g1, 7, %asr31
	wr	%l0, %l1, %psr
	wr	%l0, 0x20, %psr
	wr	%l1, 2, %wim
	wr	%l2, %g0, %tbr
	wr	%l2, 0x100, %tbr
	wr	%g0, 0, %y
	mov	%y, %o0
	mov	%asr17, %o1
	mov	%psr, %o2
	mov	%wim, %o3
	mov	%tbr, %o4
	mov	%o0, %y
	mov	%o1, %asr18
	mov	%o2, %psr
	mov	%o3, %wim
	mov	%o4, %tbr
	mov	1, %y
	wr	%o0, %asr20
	stbar
	nop
