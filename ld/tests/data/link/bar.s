! An archive member nobody needs; it refers to a symbol defined nowhere.
	.section ".text"
	.global bar
	.type bar, #function
bar:
	call	nowhere
	 nop
	.size bar, .-bar
