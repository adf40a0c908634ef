! A hand-written .debug_frame for the frame display's harder paths: a
! version 4 CIE (address and segment selector sizes), a register past the
! CIE's columns, an expression longer than its entry, a remember_state in
! one FDE taken back by the next (the stack lasts the whole section), an
! FDE whose CIE comes after it, and one whose CIE pointer leads nowhere.
	.section .debug_frame,"",@progbits
cie0:	.word	0x10			! 0x00
	.word	0xffffffff
	.byte	4, 0			! version 4, augmentation ""
	.byte	4, 0			! address size, segment selector size
	.byte	4, 0x7c, 15		! code 4, data -4, return column 15
	.byte	0x0c, 14, 0		! def_cfa r14+0
	.byte	0, 0
fde1:	.word	0x14			! 0x14
	.word	0
	.word	0x100, 0x20
	.byte	0x0a			! remember_state
	.byte	0x41			! advance_loc 1
	.byte	0x8f, 2			! offset r15
	.byte	0xd4			! restore r20: no such column in the CIE
	.byte	0x10, 3, 9		! expression r3 of 9 bytes, past the end
fde2:	.word	0x10			! 0x2c
	.word	cie4-cie0
	.word	0x200, 0x10
	.byte	0x0b			! restore_state: what fde1 remembered
	.byte	0x42			! advance_loc 2
	.byte	0, 0
fde3:	.word	0x0c			! 0x40
	.word	0x1234			! no CIE there
	.word	0x300, 4
cie4:	.word	0x0c			! 0x50
	.word	0xffffffff
	.byte	1, 0			! version 1, augmentation ""
	.byte	1, 0x7c, 15		! code 1, data -4, return column 15
	.byte	0x0c, 14, 8		! def_cfa r14+8
	.word	0			! 0x60: terminator
