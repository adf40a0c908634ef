# .type in its three spellings, visibility lists, .size expressions,
# .symver on a defined and an undefined symbol, .local with .comm, and
# weak or versioned names nobody uses, which are not written.
	.text
	.global f, g, h
	.type f, @function
	.type g, 2
	.type h, STT_FUNC
	.type o, "object"
	.type t, #tls_object
	.hidden f, g
	.protected h
	.internal o
f:	nop
	nop
	.size f, .-f
g:	nop
h:	nop
	.size h, 4
	.data
o:	.word u
	.size o, 4
	.symver f, f@VERS_1
	.symver u, u@VERS_2
	.symver unused, unused@VERS_3
	.weak w, never
	.word w
	.local x
	.comm x, 8, 4
	.tls_common tc, 4, 4
