#as: -KPIC --gstabs+ -L --traditional-format --sectname-subst
	.stabs "f.c",100,0,0,.Ltext0
	.text
.Ltext0:
	sethi %hi(_GLOBAL_OFFSET_TABLE_-4), %l7
	call .LLGETPC
	 add %l7, %lo(_GLOBAL_OFFSET_TABLE_+4), %l7
	ld [%l7+sym], %o0
	.stabn 68,0,3,.LM1
.LM1:	retl
	 nop
.LLGETPC: retl
	 add %o7, %l7, %l7
	.section .data.%S,"aw"
