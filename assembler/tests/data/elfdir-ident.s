# .ident strings collect in .comment after one leading zero; .version
# makes a note; neither moves the current section.
	.text
	.ident "first"
	nop
	.ident "second", "third"
	.version "1.2"
	nop
