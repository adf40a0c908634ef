! The real code the test plug-in hands back for comdat1.fenwo and
! comdat2.fenwo: one copy of the comdat function inl, and other.
	.section ".text"
	.global inl
	.type inl, #function
inl:
	retl
	 nop
	.size inl, .-inl
	.global other
	.type other, #function
other:
	retl
	 nop
	.size other, .-other
