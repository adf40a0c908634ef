# With --sectname-subst "%S" in an unquoted name is the current section's
# name; a quoted name is taken as it stands.
	.text
	.section %S.cold,"ax"
	nop
	.section "%S.x","a"
