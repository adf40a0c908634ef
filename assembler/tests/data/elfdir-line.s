# .line renumbers the logical lines that messages name.
	.line 100
	.warning "after .line 100"
	.line 7
	.warning "after .line 7"
