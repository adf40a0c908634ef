! Start-up code for LEON3 programs on qemu's leon3_generic board: the trap
! table (reset, window overflow and underflow; every other trap prints its
! number, pc and npc and stops), then stack, .bss, UART, traps and the FPU
! set up before main; after the table, the start-up functions that run the
! constructors before main and the destructors after it.  Assembled with
! --defsym SOFT_FLOAT=1 for the soft-float run times, which leave the FPU
! off.
! The linker script (leon3.ld) puts this section first, at the start of RAM.

	.set	NWINDOWS, 8		! register windows of qemu's LEON3

	.section ".text.start","ax",@progbits
	.global	_start
	.global	trap_table
	.global	_exit
	.global	__unexpected_trap

! The call-frame information of a trap window, for the debugger to unwind
! from a trap into the trapped code: a signal frame whose caller is the
! trapped function, with its stack pointer in our %fp, its outs in our ins,
! its locals and ins in its window save area, its pc in %l1 and its npc in
! %l2 (DWARF registers 68 and 69 are pc and npc).  Only in .debug_frame:
! nothing is loaded.
	.cfi_sections .debug_frame
	.macro	trap_window_cfi
	.cfi_startproc simple
	.cfi_signal_frame
	.cfi_def_cfa %fp, 0
	.cfi_window_save
	.cfi_register 68, 17
	.cfi_register 69, 18
	.endm

! The board resets with traps off, CWP 0 and WIM 1, and qemu jumps to the
! entry point, which is the reset slot of the table.  The table base must be
! a multiple of 4096: it is the first thing in RAM.
_start:
trap_table:
	ba .Lreset; nop; nop; nop	! 0x00 reset
	trap_window_cfi
	ba .Lbad_trap; nop; nop; nop	! 0x01 instruction access exception
	ba .Lbad_trap; nop; nop; nop	! 0x02 illegal instruction
	ba .Lbad_trap; nop; nop; nop	! 0x03 privileged instruction
	ba .Lbad_trap; nop; nop; nop	! 0x04 floating point disabled
	.cfi_endproc
	ba .Lwin_over; nop; nop; nop	! 0x05 window overflow
	ba .Lwin_under; nop; nop; nop	! 0x06 window underflow
	trap_window_cfi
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
	.cfi_endproc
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
	trap_window_cfi
	ba .Lbad_trap; nop; nop; nop	! 0x3a
	ba .Lbad_trap; nop; nop; nop	! 0x3b
	ba .Lbad_trap; nop; nop; nop	! 0x3c instruction access MMU miss
	ba .Lbad_trap; nop; nop; nop	! 0x3d
	ba .Lbad_trap; nop; nop; nop	! 0x3e
	ba .Lbad_trap; nop; nop; nop	! 0x3f
	.cfi_endproc
! Trap types 0x40-0x7f do not occur on the LEON3 either: their 64 slots
! hold the handlers that do not fit in a slot of their own: the report of
! unexpected traps, the window overflow and underflow handlers, and the
! reset code, which sets the board up with traps off and goes on to
! __leon3_start after the table.  The helpers of the report return to
! %l7 + 8.
	trap_window_cfi
.Ltrap_rest:
	set	.Lat_pc_text, %l5
	set	.Ltrap_puts, %l6
	jmpl	%l6, %l7
	 nop
	mov	%l1, %l3
	set	.Ltrap_hex, %l6
	jmpl	%l6, %l7
	 mov	8, %l5
	set	.Lnpc_text, %l5
	set	.Ltrap_puts, %l6
	jmpl	%l6, %l7
	 nop
	mov	%l2, %l3
	set	.Ltrap_hex, %l6
	jmpl	%l6, %l7
	 mov	8, %l5
	mov	'\n', %l6
	st	%l6, [%l4]
	ba	.Lexit
	 nop
! The bytes of the string at %l5 to the UART.
.Ltrap_puts:
	ldub	[%l5], %l6
	tst	%l6
	be	1f
	 inc	%l5
	ba	.Ltrap_puts
	 st	%l6, [%l4]
1:	jmp	%l7 + 8
	 nop
! The low %l5 hex digits of %l3 to the UART, the high one first.
.Ltrap_hex:
	subcc	%l5, 1, %l5
	bneg	2f
	 sll	%l5, 2, %l6
	srl	%l3, %l6, %l6
	and	%l6, 15, %l6
	cmp	%l6, 10
	bl	1f
	 add	%l6, '0', %l6
	add	%l6, 'a' - '0' - 10, %l6
1:	ba	.Ltrap_hex
	 st	%l6, [%l4]
2:	jmp	%l7 + 8
	 nop
	.cfi_endproc
.Lat_pc_text:
	.asciz	" at pc 0x"
.Lnpc_text:
	.asciz	" npc 0x"
	.align	4

! The reset: traps stay off until the table, the window mask and the stack
! are ready; then the UART, traps on and the FPU (where the CPU has one).
! Runs in window 0 with no frame of its own; nothing returns here.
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
	mov	%sp, %g1		! the stack pointer of __leon3_start's frame
	ba	__leon3_start
	 clr	%sp			! its frame pointer, after its save: zero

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

! Any other trap: "unexpected trap 0xTT at pc 0xPPPPPPPP npc 0xNNNNNNNN",
! then the program stops.  This runs in the trap window with traps off,
! touching only %l3-%l7: %l1 and %l2, the trapped pc and npc, stay for a
! debugger, which stops here with "break __unexpected_trap".
	trap_window_cfi
__unexpected_trap:
.Lbad_trap:
	set	0x80000100, %l4		! UART data register
	set	.Lbad_text, %l5
	set	.Ltrap_puts, %l6
	jmpl	%l6, %l7
	 nop
	rd	%tbr, %l3
	srl	%l3, 4, %l3		! the trap type in the low byte
	set	.Ltrap_hex, %l6
	jmpl	%l6, %l7
	 mov	2, %l5
	ba	.Ltrap_rest
	 nop
	.cfi_endproc
	.type	__unexpected_trap, #function
	.size	__unexpected_trap, . - __unexpected_trap

! The rest of the 64 slots, to the next table entry.
.Lslots_end:
	.skip	(trap_table + 0x800) - .Lslots_end
	trap_window_cfi
	ba .Lbad_trap; nop; nop; nop	! 0x80 ta 0, and the other trap instructions from here on
	ba .Lbad_trap; nop; nop; nop	! 0x81
	ba .Lbad_trap; nop; nop; nop	! 0x82
	.cfi_endproc
	ba .Lflush_windows; nop; nop; nop	! 0x83 ta 3: flush the register windows
	trap_window_cfi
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
	.cfi_endproc

! The board's script (leon3.ld) defines these; a link without it (no
! -qrtems) still makes a well-formed executable, one not meant for the board.
	.weak	__stack_top
	.weak	__bss_end

! The start-up functions, after the table: each with its own symbol and
! call-frame information, so that a backtrace from a constructor, from
! main or from a destructor names them and ends at __leon3_start.  They
! and _exit fill the bytes the code after the table has always had (the
! .skip below), so that programs keep their addresses.
.Lafter_table:

! The outermost frame, entered by a jump from the reset code in window 0.
! Its frame pointer is zero and its return address undefined, as the ABI
! and the call-frame information mark the end of a backtrace.  The reset
! window, whose %sp is that zero, becomes the invalid one, so that it is
! never written out.
	.global	__leon3_start
	.type	__leon3_start, #function
__leon3_start:
	.cfi_startproc
	save	%g1, %g0, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_undefined %o7
	wr	%g0, 1, %wim		! window 0 invalid; the saves below come after the delay
	nop
	call	__leon3_init		! the constructors
	 nop
	call	main
	 nop
.ifdef LIBC_EXIT
	call	exit			! the C library's: atexit functions, destructors, stdio flushed
	 nop
.else
	call	__leon3_fini		! main's value stays in %o0
	 nop
.endif
	call	_exit
	 nop
	.cfi_endproc
	.size	__leon3_start, . - __leon3_start

! The function table from FIRST to LAST called in order, and the one
! called last entry first; the bounds come unaligned from the linker
! script when the table is empty.  They use %l0-%l2.
	.macro	call_forward first, last
	set	\first, %l0
	add	%l0, 3, %l0
	andn	%l0, 3, %l0
	set	\last, %l1
	ba	2f
	 cmp	%l0, %l1
1:	call	%l2
	 add	%l0, 4, %l0
	cmp	%l0, %l1
2:	blu,a	1b
	 ld	[%l0], %l2
	.endm
	.macro	call_backward first, last
	set	\first, %l1
	set	\last, %l0
	sub	%l0, 4, %l0		! the last entry; below FIRST when there is none
	ba	2f
	 cmp	%l0, %l1
1:	call	%l2
	 sub	%l0, 4, %l0
	cmp	%l0, %l1
2:	bgeu,a	1b
	 ld	[%l0], %l2
	.endm
	.macro	call_weak name
	.weak	\name
	set	\name, %l2
	tst	%l2
	be	1f
	 nop
	call	%l2
	 nop
1:
	.endm

! The constructors: .preinit_array, _init, .ctors last entry first,
! .init_array.  With the C library, exit runs the destructors: they are
! registered with atexit before any constructor, so that what a
! constructor registers is undone first.
	.global	__leon3_init
	.type	__leon3_init, #function
__leon3_init:
	.cfi_startproc
	save	%sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.ifdef LIBC_EXIT
	set	__leon3_fini, %o0
	call	atexit
	 nop
.endif
	call_forward .Lpreinit_array_start, .Lpreinit_array_end
	call_weak _init
	call_backward .Lctors_start, .Lctors_end
	call_forward .Linit_array_start, .Linit_array_end
	clr	%l0			! main's save takes this window: its locals
	clr	%l1			! start as clear as the reset left them
	clr	%l2
	ret
	 restore
	.cfi_endproc
	.size	__leon3_init, . - __leon3_init

! The destructors: .fini_array last entry first, .dtors in order, _fini.
	.global	__leon3_fini
	.type	__leon3_fini, #function
__leon3_fini:
	.cfi_startproc
	save	%sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	call_backward .Lfini_array_start, .Lfini_array_end
	call_forward .Ldtors_start, .Ldtors_end
	call_weak _fini
	ret
	 restore
	.cfi_endproc
	.size	__leon3_fini, . - __leon3_fini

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


! The size the code after the table has always had (two words more in the
! C library's start files): an error here means the start-up functions
! outgrew it.  Code that fills it exactly needs no padding.
.ifdef LIBC_EXIT
	.set	.Lcode_size, 0x1d4
.else
	.set	.Lcode_size, 0x1cc
.endif
.if (. - .Lafter_table) > .Lcode_size
	.error	"the start-up code outgrew its place"
.endif
.if (. - .Lafter_table) < .Lcode_size
	.skip	.Lcode_size - (. - .Lafter_table)
.endif

! The bounds of the constructor and destructor tables: empty sections that
! the linker script (leon3.ld) puts before and after each table, so that
! the program's symbols stay as they were.
	.macro	table_bounds name
	.section ".rt_bounds.\name\().start","a",@progbits
.L\name\()_start:
	.section ".rt_bounds.\name\().end","a",@progbits
.L\name\()_end:
	.endm
	table_bounds preinit_array
	table_bounds init_array
	table_bounds fini_array
	table_bounds ctors
	table_bounds dtors

	.section ".rodata","a",@progbits
.Lbad_text:
	.asciz	"unexpected trap 0x"
