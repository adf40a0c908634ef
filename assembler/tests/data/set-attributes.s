# An equate of a symbol takes the symbol's type and size, and keeps its own
# binding and visibility.  Each name says what it equates.
	.data
	.type	obj, @object
	.size	obj, 8
	.hidden	obj
obj:	.word	1, 2
	.set	set_obj, obj
	.set	set_obj4, obj + 4
	.equ	equ_obj, obj
	eq_obj = obj
	.protected set_prot
	.set	set_prot, obj
	.text
	.type	fn, @function
fn:	retl
	nop
	.size	fn, . - fn
	.set	set_fn, fn
	.eqv	eqv_fn, fn
	# Named before it is defined: its type and size are taken once they are
	# known, and only by an equate that adds nothing.
	.set	early, late
	.set	early4, late + 4
	.type	late, @function
late:	nop
	.size	late, 4
	.globl	set_obj, set_obj4, equ_obj, eq_obj, set_prot, set_fn, early, early4
