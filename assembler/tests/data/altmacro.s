! The alternate syntax: LOCAL labels unique per expansion, %expr
! arguments, <...> and quoted arguments, bare formal names.
	.data
	.altmacro
	.macro loc
	LOCAL here, there
here:	.byte 1
there:	.byte 2
	.endm
	loc
	loc
	.macro val x
	.byte x
	.endm
	val %(3*4)
	val <5,6>
	.macro str s
	.ascii s
	.endm
	str "ab"
	.noaltmacro
