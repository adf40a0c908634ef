# In MRI mode "?" is a name character, and after an odd number of
# bytes the next statement (byte data aside) starts on an even address.
	.data
a?b:	.byte 1
c:	.word a?b
	.byte 1, 2
	.byte 3
d:	.ds.b 1
e:	.word 0
