! Start-up code for LEON3 programs on qemu's leon3_generic board: the trap
! table (reset, window overflow and underflow; every other trap prints its
! number and stops), then stack, .bss, UART, traps and the FPU set up before
! main.  Assembled with --defsym SOFT_FLOAT=1 for the soft-float run times,
! which leave the FPU off.
! The linker script (leon3.ld) puts this section first, at the start of RAM.

	.set	NWINDOWS, 8		! register windows of qemu's LEON3

	.section ".text.start","ax",@progbits
	.global	_start
	.global	trap_table
	.global	_exit

! The board resets with traps off, CWP 0 and WIM 1, and qemu jumps to the
! entry point, which is the reset slot of the table.  The table base must be
! a multiple of 4096: it is the first thing in RAM.
_start:
trap_table:
	ba .Lreset; nop; nop; nop	! 0x00 reset
	ba .Lbad_trap; nop; nop; nop	! 0x01 instruction access exception
	ba .Lbad_trap; nop; nop; nop	! 0x02 illegal instruction
	ba .Lbad_trap; nop; nop; nop	! 0x03 privileged instruction
	ba .Lbad_trap; nop; nop; nop	! 0x04 floating point disabled
	ba .Lwin_over; nop; nop; nop	! 0x05 window overflow
	ba .Lwin_under; nop; nop; nop	! 0x06 window underflow
	ba .Lbad_trap; nop; nop; nop	! 0x07 address not aligned
	ba .Lbad_trap; nop; nop; nop	! 0x08 floating point exception
	ba .Lbad_trap; nop; nop; nop	! 0x09 data access exception
	ba .Lbad_trap; nop; nop; nop	! 0x0a tag overflow
	ba .Lbad_trap; nop; nop; nop	! 0x0b watchpoint
	ba .Lbad_trap; nop; nop; nop	! 0x0c
	ba .Lbad_trap; nop; nop; nop	! 0x0d
	ba .Lbad_trap; nop; nop; nop	! 0x0e
	ba .Lbad_trap; nop; nop; nop	! 0x0f
	ba .Lbad_trap; nop; nop; nop	! 0x10
	ba .Lbad_trap; nop; nop; nop	! 0x11 interrupt level 1
	ba .Lbad_trap; nop; nop; nop	! 0x12 interrupt level 2
	ba .Lbad_trap; nop; nop; nop	! 0x13 interrupt level 3
	ba .Lbad_trap; nop; nop; nop	! 0x14 interrupt level 4
	ba .Lbad_trap; nop; nop; nop	! 0x15 interrupt level 5
	ba .Lbad_trap; nop; nop; nop	! 0x16 interrupt level 6
	ba .Lbad_trap; nop; nop; nop	! 0x17 interrupt level 7
	ba .Lbad_trap; nop; nop; nop	! 0x18 interrupt level 8
	ba .Lbad_trap; nop; nop; nop	! 0x19 interrupt level 9
	ba .Lbad_trap; nop; nop; nop	! 0x1a interrupt level 10
	ba .Lbad_trap; nop; nop; nop	! 0x1b interrupt level 11
	ba .Lbad_trap; nop; nop; nop	! 0x1c interrupt level 12
	ba .Lbad_trap; nop; nop; nop	! 0x1d interrupt level 13
	ba .Lbad_trap; nop; nop; nop	! 0x1e interrupt level 14
	ba .Lbad_trap; nop; nop; nop	! 0x1f interrupt level 15
	ba .Lbad_trap; nop; nop; nop	! 0x20 register access error
	ba .Lbad_trap; nop; nop; nop	! 0x21 instruction access error
	ba .Lbad_trap; nop; nop; nop	! 0x22
	ba .Lbad_trap; nop; nop; nop	! 0x23
	ba .Lbad_trap; nop; nop; nop	! 0x24 coprocessor disabled
	ba .Lbad_trap; nop; nop; nop	! 0x25 unimplemented flush
	ba .Lbad_trap; nop; nop; nop	! 0x26
	ba .Lbad_trap; nop; nop; nop	! 0x27
	ba .Lbad_trap; nop; nop; nop	! 0x28 coprocessor exception
	ba .Lbad_trap; nop; nop; nop	! 0x29 data access error
	ba .Lbad_trap; nop; nop; nop	! 0x2a division by zero
	ba .Lbad_trap; nop; nop; nop	! 0x2b data store error
	ba .Lbad_trap; nop; nop; nop	! 0x2c data access MMU miss
	ba .Lbad_trap; nop; nop; nop	! 0x2d
	ba .Lbad_trap; nop; nop; nop	! 0x2e
	ba .Lbad_trap; nop; nop; nop	! 0x2f
! Trap types 0x30-0x39 do not occur on the LEON3: their ten slots hold the
! handler of "ta 3", which writes every window of the trapping code's
! callers to its stack frame, so that a stack walk or longjmp reads them
! from memory.  We are in the trap window T; the caller's window is T+1
! and stays live; T+2 onwards are stored up to the invalid window, and
! T+2 becomes the invalid one.  %g1-%g3 are kept in %l4-%l6.
.Lflush_windows:
	mov	%g1, %l4
	mov	%g2, %l5
	rd	%wim, %g2		! the invalid window's bit
	wr	%g0, %wim		! no window traps while walking
	mov	%g3, %l6
	rd	%psr, %g1		! CWP is T, traps off
	nop
	restore				! into T+1
.Lflush_next:
	restore				! the next caller's window
	rd	%psr, %g3
	srl	%g2, %g3, %g3		! the shift takes CWP, the low five bits
	andcc	%g3, 1, %g0
	bne	.Lflush_done		! the invalid window: nothing is live past it
	 nop
	std	%l0, [%sp + 0]
	std	%l2, [%sp + 8]
	std	%l4, [%sp + 16]
	std	%l6, [%sp + 24]
	std	%i0, [%sp + 32]
	std	%i2, [%sp + 40]
	std	%i4, [%sp + 48]
	ba	.Lflush_next
	 std	%i6, [%sp + 56]
.Lflush_done:
	wr	%g1, %psr		! back to T, its condition codes as trapped
	mov	1, %g2
	sll	%g2, %g1, %g2		! 1 << T
	sll	%g2, 2, %g3
	srl	%g2, NWINDOWS - 2, %g2
	or	%g2, %g3, %g2
	and	%g2, (1 << NWINDOWS) - 1, %g2	! 1 << (T + 2) modulo the windows
	wr	%g2, %wim
	mov	%l4, %g1
	mov	%l5, %g2
	mov	%l6, %g3
	jmp	%l2			! past the trap instruction
	 rett	%l2 + 4
	nop; nop; nop; nop
	ba .Lbad_trap; nop; nop; nop	! 0x3a
	ba .Lbad_trap; nop; nop; nop	! 0x3b
	ba .Lbad_trap; nop; nop; nop	! 0x3c instruction access MMU miss
	ba .Lbad_trap; nop; nop; nop	! 0x3d
	ba .Lbad_trap; nop; nop; nop	! 0x3e
	ba .Lbad_trap; nop; nop; nop	! 0x3f
	ba .Lbad_trap; nop; nop; nop	! 0x40
	ba .Lbad_trap; nop; nop; nop	! 0x41
	ba .Lbad_trap; nop; nop; nop	! 0x42
	ba .Lbad_trap; nop; nop; nop	! 0x43
	ba .Lbad_trap; nop; nop; nop	! 0x44
	ba .Lbad_trap; nop; nop; nop	! 0x45
	ba .Lbad_trap; nop; nop; nop	! 0x46
	ba .Lbad_trap; nop; nop; nop	! 0x47
	ba .Lbad_trap; nop; nop; nop	! 0x48
	ba .Lbad_trap; nop; nop; nop	! 0x49
	ba .Lbad_trap; nop; nop; nop	! 0x4a
	ba .Lbad_trap; nop; nop; nop	! 0x4b
	ba .Lbad_trap; nop; nop; nop	! 0x4c
	ba .Lbad_trap; nop; nop; nop	! 0x4d
	ba .Lbad_trap; nop; nop; nop	! 0x4e
	ba .Lbad_trap; nop; nop; nop	! 0x4f
	ba .Lbad_trap; nop; nop; nop	! 0x50
	ba .Lbad_trap; nop; nop; nop	! 0x51
	ba .Lbad_trap; nop; nop; nop	! 0x52
	ba .Lbad_trap; nop; nop; nop	! 0x53
	ba .Lbad_trap; nop; nop; nop	! 0x54
	ba .Lbad_trap; nop; nop; nop	! 0x55
	ba .Lbad_trap; nop; nop; nop	! 0x56
	ba .Lbad_trap; nop; nop; nop	! 0x57
	ba .Lbad_trap; nop; nop; nop	! 0x58
	ba .Lbad_trap; nop; nop; nop	! 0x59
	ba .Lbad_trap; nop; nop; nop	! 0x5a
	ba .Lbad_trap; nop; nop; nop	! 0x5b
	ba .Lbad_trap; nop; nop; nop	! 0x5c
	ba .Lbad_trap; nop; nop; nop	! 0x5d
	ba .Lbad_trap; nop; nop; nop	! 0x5e
	ba .Lbad_trap; nop; nop; nop	! 0x5f
	ba .Lbad_trap; nop; nop; nop	! 0x60
	ba .Lbad_trap; nop; nop; nop	! 0x61
	ba .Lbad_trap; nop; nop; nop	! 0x62
	ba .Lbad_trap; nop; nop; nop	! 0x63
	ba .Lbad_trap; nop; nop; nop	! 0x64
	ba .Lbad_trap; nop; nop; nop	! 0x65
	ba .Lbad_trap; nop; nop; nop	! 0x66
	ba .Lbad_trap; nop; nop; nop	! 0x67
	ba .Lbad_trap; nop; nop; nop	! 0x68
	ba .Lbad_trap; nop; nop; nop	! 0x69
	ba .Lbad_trap; nop; nop; nop	! 0x6a
	ba .Lbad_trap; nop; nop; nop	! 0x6b
	ba .Lbad_trap; nop; nop; nop	! 0x6c
	ba .Lbad_trap; nop; nop; nop	! 0x6d
	ba .Lbad_trap; nop; nop; nop	! 0x6e
	ba .Lbad_trap; nop; nop; nop	! 0x6f
	ba .Lbad_trap; nop; nop; nop	! 0x70
	ba .Lbad_trap; nop; nop; nop	! 0x71
	ba .Lbad_trap; nop; nop; nop	! 0x72
	ba .Lbad_trap; nop; nop; nop	! 0x73
	ba .Lbad_trap; nop; nop; nop	! 0x74
	ba .Lbad_trap; nop; nop; nop	! 0x75
	ba .Lbad_trap; nop; nop; nop	! 0x76
	ba .Lbad_trap; nop; nop; nop	! 0x77
	ba .Lbad_trap; nop; nop; nop	! 0x78
	ba .Lbad_trap; nop; nop; nop	! 0x79
	ba .Lbad_trap; nop; nop; nop	! 0x7a
	ba .Lbad_trap; nop; nop; nop	! 0x7b
	ba .Lbad_trap; nop; nop; nop	! 0x7c
	ba .Lbad_trap; nop; nop; nop	! 0x7d
	ba .Lbad_trap; nop; nop; nop	! 0x7e
	ba .Lbad_trap; nop; nop; nop	! 0x7f
	ba .Lbad_trap; nop; nop; nop	! 0x80 ta 0, and the other trap instructions from here on
	ba .Lbad_trap; nop; nop; nop	! 0x81
	ba .Lbad_trap; nop; nop; nop	! 0x82
	ba .Lflush_windows; nop; nop; nop	! 0x83 ta 3: flush the register windows
	ba .Lbad_trap; nop; nop; nop	! 0x84
	ba .Lbad_trap; nop; nop; nop	! 0x85
	ba .Lbad_trap; nop; nop; nop	! 0x86
	ba .Lbad_trap; nop; nop; nop	! 0x87
	ba .Lbad_trap; nop; nop; nop	! 0x88
	ba .Lbad_trap; nop; nop; nop	! 0x89
	ba .Lbad_trap; nop; nop; nop	! 0x8a
	ba .Lbad_trap; nop; nop; nop	! 0x8b
	ba .Lbad_trap; nop; nop; nop	! 0x8c
	ba .Lbad_trap; nop; nop; nop	! 0x8d
	ba .Lbad_trap; nop; nop; nop	! 0x8e
	ba .Lbad_trap; nop; nop; nop	! 0x8f
	ba .Lbad_trap; nop; nop; nop	! 0x90
	ba .Lbad_trap; nop; nop; nop	! 0x91
	ba .Lbad_trap; nop; nop; nop	! 0x92
	ba .Lbad_trap; nop; nop; nop	! 0x93
	ba .Lbad_trap; nop; nop; nop	! 0x94
	ba .Lbad_trap; nop; nop; nop	! 0x95
	ba .Lbad_trap; nop; nop; nop	! 0x96
	ba .Lbad_trap; nop; nop; nop	! 0x97
	ba .Lbad_trap; nop; nop; nop	! 0x98
	ba .Lbad_trap; nop; nop; nop	! 0x99
	ba .Lbad_trap; nop; nop; nop	! 0x9a
	ba .Lbad_trap; nop; nop; nop	! 0x9b
	ba .Lbad_trap; nop; nop; nop	! 0x9c
	ba .Lbad_trap; nop; nop; nop	! 0x9d
	ba .Lbad_trap; nop; nop; nop	! 0x9e
	ba .Lbad_trap; nop; nop; nop	! 0x9f
	ba .Lbad_trap; nop; nop; nop	! 0xa0
	ba .Lbad_trap; nop; nop; nop	! 0xa1
	ba .Lbad_trap; nop; nop; nop	! 0xa2
	ba .Lbad_trap; nop; nop; nop	! 0xa3
	ba .Lbad_trap; nop; nop; nop	! 0xa4
	ba .Lbad_trap; nop; nop; nop	! 0xa5
	ba .Lbad_trap; nop; nop; nop	! 0xa6
	ba .Lbad_trap; nop; nop; nop	! 0xa7
	ba .Lbad_trap; nop; nop; nop	! 0xa8
	ba .Lbad_trap; nop; nop; nop	! 0xa9
	ba .Lbad_trap; nop; nop; nop	! 0xaa
	ba .Lbad_trap; nop; nop; nop	! 0xab
	ba .Lbad_trap; nop; nop; nop	! 0xac
	ba .Lbad_trap; nop; nop; nop	! 0xad
	ba .Lbad_trap; nop; nop; nop	! 0xae
	ba .Lbad_trap; nop; nop; nop	! 0xaf
	ba .Lbad_trap; nop; nop; nop	! 0xb0
	ba .Lbad_trap; nop; nop; nop	! 0xb1
	ba .Lbad_trap; nop; nop; nop	! 0xb2
	ba .Lbad_trap; nop; nop; nop	! 0xb3
	ba .Lbad_trap; nop; nop; nop	! 0xb4
	ba .Lbad_trap; nop; nop; nop	! 0xb5
	ba .Lbad_trap; nop; nop; nop	! 0xb6
	ba .Lbad_trap; nop; nop; nop	! 0xb7
	ba .Lbad_trap; nop; nop; nop	! 0xb8
	ba .Lbad_trap; nop; nop; nop	! 0xb9
	ba .Lbad_trap; nop; nop; nop	! 0xba
	ba .Lbad_trap; nop; nop; nop	! 0xbb
	ba .Lbad_trap; nop; nop; nop	! 0xbc
	ba .Lbad_trap; nop; nop; nop	! 0xbd
	ba .Lbad_trap; nop; nop; nop	! 0xbe
	ba .Lbad_trap; nop; nop; nop	! 0xbf
	ba .Lbad_trap; nop; nop; nop	! 0xc0
	ba .Lbad_trap; nop; nop; nop	! 0xc1
	ba .Lbad_trap; nop; nop; nop	! 0xc2
	ba .Lbad_trap; nop; nop; nop	! 0xc3
	ba .Lbad_trap; nop; nop; nop	! 0xc4
	ba .Lbad_trap; nop; nop; nop	! 0xc5
	ba .Lbad_trap; nop; nop; nop	! 0xc6
	ba .Lbad_trap; nop; nop; nop	! 0xc7
	ba .Lbad_trap; nop; nop; nop	! 0xc8
	ba .Lbad_trap; nop; nop; nop	! 0xc9
	ba .Lbad_trap; nop; nop; nop	! 0xca
	ba .Lbad_trap; nop; nop; nop	! 0xcb
	ba .Lbad_trap; nop; nop; nop	! 0xcc
	ba .Lbad_trap; nop; nop; nop	! 0xcd
	ba .Lbad_trap; nop; nop; nop	! 0xce
	ba .Lbad_trap; nop; nop; nop	! 0xcf
	ba .Lbad_trap; nop; nop; nop	! 0xd0
	ba .Lbad_trap; nop; nop; nop	! 0xd1
	ba .Lbad_trap; nop; nop; nop	! 0xd2
	ba .Lbad_trap; nop; nop; nop	! 0xd3
	ba .Lbad_trap; nop; nop; nop	! 0xd4
	ba .Lbad_trap; nop; nop; nop	! 0xd5
	ba .Lbad_trap; nop; nop; nop	! 0xd6
	ba .Lbad_trap; nop; nop; nop	! 0xd7
	ba .Lbad_trap; nop; nop; nop	! 0xd8
	ba .Lbad_trap; nop; nop; nop	! 0xd9
	ba .Lbad_trap; nop; nop; nop	! 0xda
	ba .Lbad_trap; nop; nop; nop	! 0xdb
	ba .Lbad_trap; nop; nop; nop	! 0xdc
	ba .Lbad_trap; nop; nop; nop	! 0xdd
	ba .Lbad_trap; nop; nop; nop	! 0xde
	ba .Lbad_trap; nop; nop; nop	! 0xdf
	ba .Lbad_trap; nop; nop; nop	! 0xe0
	ba .Lbad_trap; nop; nop; nop	! 0xe1
	ba .Lbad_trap; nop; nop; nop	! 0xe2
	ba .Lbad_trap; nop; nop; nop	! 0xe3
	ba .Lbad_trap; nop; nop; nop	! 0xe4
	ba .Lbad_trap; nop; nop; nop	! 0xe5
	ba .Lbad_trap; nop; nop; nop	! 0xe6
	ba .Lbad_trap; nop; nop; nop	! 0xe7
	ba .Lbad_trap; nop; nop; nop	! 0xe8
	ba .Lbad_trap; nop; nop; nop	! 0xe9
	ba .Lbad_trap; nop; nop; nop	! 0xea
	ba .Lbad_trap; nop; nop; nop	! 0xeb
	ba .Lbad_trap; nop; nop; nop	! 0xec
	ba .Lbad_trap; nop; nop; nop	! 0xed
	ba .Lbad_trap; nop; nop; nop	! 0xee
	ba .Lbad_trap; nop; nop; nop	! 0xef
	ba .Lbad_trap; nop; nop; nop	! 0xf0
	ba .Lbad_trap; nop; nop; nop	! 0xf1
	ba .Lbad_trap; nop; nop; nop	! 0xf2
	ba .Lbad_trap; nop; nop; nop	! 0xf3
	ba .Lbad_trap; nop; nop; nop	! 0xf4
	ba .Lbad_trap; nop; nop; nop	! 0xf5
	ba .Lbad_trap; nop; nop; nop	! 0xf6
	ba .Lbad_trap; nop; nop; nop	! 0xf7
	ba .Lbad_trap; nop; nop; nop	! 0xf8
	ba .Lbad_trap; nop; nop; nop	! 0xf9
	ba .Lbad_trap; nop; nop; nop	! 0xfa
	ba .Lbad_trap; nop; nop; nop	! 0xfb
	ba .Lbad_trap; nop; nop; nop	! 0xfc
	ba .Lbad_trap; nop; nop; nop	! 0xfd
	ba .Lbad_trap; nop; nop; nop	! 0xfe
	ba .Lbad_trap; nop; nop; nop	! 0xff

! The board's script (leon3.ld) defines these; a link without it (no
! -qrtems) still makes a well-formed executable, one not meant for the board.
	.weak	__stack_top
	.weak	__bss_end

! Traps stay off until the table, the window mask and the stack are ready.
! Both variants of this code are 30 instructions, the size it has always
! had, so that programs keep their addresses.
.Lreset:
	set	trap_table, %g1
	wr	%g1, %tbr
	wr	%g0, 2, %wim		! CWP 0 in use, window 1 the invalid one
	set	__stack_top, %fp	! these three cover the delay of the write
	sub	%fp, 96, %sp		! a frame whose window save area is in RAM
	set	__bss_start, %o2	! __uart_init takes %o1 and %o2 over
	set	__bss_end, %o0
1:	cmp	%o2, %o0
	bgeu	2f
	 add	%o2, 4, %o2
	ba	1b
	 st	%g0, [%o2 - 4]
2:	call	__uart_init		! leaves the locals alone
	 sethi	%hi(0x1000), %l1	! PSR.EF, the FPU enable bit
.ifdef SOFT_FLOAT
! Soft-float programs never touch the FPU: it stays off.
	wr	%g0, 0xfe0, %psr	! traps on, interrupts masked (PIL 15), supervisor
	nop; nop; nop
	nop; nop; nop; nop	! as long as the hard-float code
.else
! Hard-float code needs the FPU on and %fsr in a known state (round to
! nearest, no floating-point trap enabled).  A CPU without an FPU reads EF
! back as 0; %fsr is then left alone.
	wr	%l1, 0xfe0, %psr	! traps on, PIL 15, supervisor, FPU on
	st	%g0, [%sp + 64]		! a zero word for %fsr
	nop; nop
	rd	%psr, %l2
	andcc	%l2, %l1, %g0
	bne,a	3f
	 ld	[%sp + 64], %fsr
3:
.endif
	call	main
	 nop
.ifdef LIBC_EXIT
	call	exit			! the C library's: atexit functions, stdio flushed
	 nop
.endif
	call	_exit
	 nop

! Ends the program: with traps off, qemu's LEON3 takes "ta 0" as a request
! to shut down; real hardware enters error mode.  Either way nothing runs on,
! and the loop catches anything that returns.
_exit:
	.weak	__profile_write		! from mcount.s, linked by -pg programs
	set	__profile_write, %o1
	tst	%o1
	be	.Lexit
	 nop
	call	%o1
	 nop
.Lexit:
	rd	%psr, %o1
	andn	%o1, 0x20, %o1
	wr	%o1, %psr		! traps off
	nop; nop; nop
	ta	0
.Lhalt:
	ba	.Lhalt
	 nop

! Window overflow: a save found the next window invalid.  We are in that
! window (W); the oldest window in use is W-1.  Its locals and ins go to its
! own stack frame, the invalid mark moves to it, and the save is retried.
! %l1/%l2 hold the trapped PC and nPC; %g1 is kept in %l7.
.Lwin_over:
	mov	%wim, %l3
	mov	%g1, %l7
	srl	%l3, 1, %g1
	sll	%l3, NWINDOWS - 1, %l4
	or	%l4, %g1, %g1		! WIM rotated right by one
	save				! into W-1, still marked valid
	mov	%g1, %wim		! the stores cover the write's delay
	std	%l0, [%sp + 0]
	std	%l2, [%sp + 8]
	std	%l4, [%sp + 16]
	std	%l6, [%sp + 24]
	std	%i0, [%sp + 32]
	std	%i2, [%sp + 40]
	std	%i4, [%sp + 48]
	std	%i6, [%sp + 56]
	restore				! back to W, valid now
	mov	%l7, %g1
	jmp	%l1			! retry the save
	 rett	%l2

! Window underflow: a restore (or rett) found the window it returns to
! invalid.  We are in the trap window T; the restore came from T+1 and wants
! T+2.  The invalid mark moves to T+3, T+2 is reloaded from its stack frame
! (its %sp is the %fp of T+1), and the restore is retried.
.Lwin_under:
	mov	%wim, %l3
	sll	%l3, 1, %l4
	srl	%l3, NWINDOWS - 1, %l5
	or	%l5, %l4, %l5		! WIM rotated left by one
	mov	%l5, %wim
	nop; nop; nop
	restore				! to T+1
	restore				! to T+2, now valid
	ldd	[%sp + 0], %l0
	ldd	[%sp + 8], %l2
	ldd	[%sp + 16], %l4
	ldd	[%sp + 24], %l6
	ldd	[%sp + 32], %i0
	ldd	[%sp + 40], %i2
	ldd	[%sp + 48], %i4
	ldd	[%sp + 56], %i6
	save				! to T+1
	save				! to T
	jmp	%l1			! retry the restore
	 rett	%l2

! Any other trap: print "unexpected trap 0xTT" and stop.  This runs in the
! trap window with traps off, touching only its locals.
.Lbad_trap:
	set	0x80000100, %l4		! UART data register
	set	.Lbad_text, %l5
1:	ldub	[%l5], %l6
	cmp	%l6, 0
	be	2f
	 inc	%l5
	ba	1b
	 st	%l6, [%l4]
2:	rd	%tbr, %l3
	srl	%l3, 4, %l3
	and	%l3, 0xff, %l3		! trap type
	mov	2, %l7			! two hex digits, high one first
3:	srl	%l3, 4, %l6
	and	%l6, 15, %l6
	cmp	%l6, 10
	bl	4f
	 add	%l6, '0', %l6
	add	%l6, 'a' - '0' - 10, %l6
4:	st	%l6, [%l4]
	subcc	%l7, 1, %l7
	bne	3b
	 sll	%l3, 4, %l3
	mov	'\n', %l6
	st	%l6, [%l4]
	ba	.Lexit
	 nop

	.section ".rodata","a",@progbits
.Lbad_text:
	.asciz	"unexpected trap 0x"
