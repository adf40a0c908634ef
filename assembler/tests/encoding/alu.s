! Arithmetic, logic, shifts, multiply and divide, special registers.
	.text
	add	%o0, %o1, %o2
	add	%o0, -1, %o2
	addcc	%o0, 4095, %o2
	addx	%o0, %o1, %o2
	addxcc	%o0, 1, %o2
	sub	%o0, %o1, %o2
	subcc	%o0, -4096, %o2
	subx	%o0, %o1, %o2
	subxcc	%o0, 3, %o2
	and	%o0, %o1, %o2
	andcc	%o0, 7, %o2
	andn	%o0, %o1, %o2
	andncc	%o0, %o1, %o2
	or	%o0, %o1, %o2
	orcc	%o0, 1, %o2
	orn	%o0, %o1, %o2
	orncc	%o0, %o1, %o2
	xor	%o0, %o1, %o2
	xorcc	%o0, 1, %o2
	xnor	%o0, %o1, %o2
	xnorcc	%o0, %o1, %o2
	sll	%o0, 3, %o1
	srl	%o0, %o2, %o1
	sra	%o0, 31, %o1
	umul	%o0, %o1, %o2
	smul	%o0, 10, %o2
	umulcc	%o0, %o1, %o2
	smulcc	%o0, %o1, %o2
	udiv	%o0, %o1, %o2
	sdiv	%o0, 3, %o2
	udivcc	%o0, %o1, %o2
	sdivcc	%o0, %o1, %o2
	mulscc	%o0, %o1, %o2
	taddcc	%o0, %o1, %o2
	tsubcc	%o0, %o1, %o2
	taddcctv %o0, %o1, %o2
	tsubcctv %o0, %o1, %o2
	sethi	%hi(0x12345678), %o0
	sethi	0x3fffff, %o1
	rd	%y, %o0
	rd	%psr, %o1
	rd	%wim, %o2
	rd	%tbr, %o3
	rd	%asr17, %o4
	wr	%o0, %y
	wr	%o0, 5, %psr
	wr	%o0, %o1, %wim
	wr	%o0, %tbr
	wr	%g0, %asr19
	nop
