# MRI macro syntax: formals by number, NARG, ==name, &&name, unnamed
# formals past the declared ones, <...> arguments, a blank ending the
# arguments, and endm/endr without the dot.
	.data
	.macro pair a, b
	.byte \1, \2, NARG
	.byte ==b, &&a
	endm
	pair 1, 2
	pair 3
	pair 4, 5, 6
	.macro three
	.byte \1, \2, \3
	.endm
	three <7>, 8, 9 10
	.rept 2
	.byte 11
	endr
