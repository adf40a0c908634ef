# Standard directives: .lsym gives a new symbol a constant, .xcom and
# .common.s make common symbols, .linkonce marks the section and the
# compiler's marker directive is ignored.
	.lsym ls, 5
	.lsym ls, 6
	.xcom xc, 12
	.common.s cs, 4
	.section .text.f,"ax"
	.linkonce same_size
	.linkonce foo
	.this_ocra_requires_the_tolk_assembler
	.word ls
