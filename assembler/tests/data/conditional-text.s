# Operands of .ifc: trailing blanks of the first text go, a doubled
# quote inside a quoted text stands for one and the quotes stay.
	.data
	.ifc foo , foo
	.byte 1
	.endif
	.ifc 'a''b', a'b
	.byte 2
	.else
	.byte 3
	.endif
	.ifc 'a''b', 'a''b'
	.byte 4
	.endif
	.ifnc foo,bar
	.byte 5
	.endif
