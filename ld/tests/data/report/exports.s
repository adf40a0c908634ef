! An .exports section naming foo: with --version-exports-section only foo
! stays global.
	.section ".exports"
	.asciz	"foo"
