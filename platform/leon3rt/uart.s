! Console output on the LEON3 APBUART of qemu's leon3_generic board: the
! transmitter is enabled once at start-up, then each byte is stored to the
! data register.  qemu sends a byte at once, so there is no FIFO polling.

	.set	UART_DATA, 0x80000100
	.set	UART_CTRL, 0x80000108

	.text
	.global	__uart_init
	.global	putchar
	.global	puts

! Control register: receiver and transmitter enable (bits 0 and 1).
	.align	4
__uart_init:
	set	UART_CTRL, %o1
	mov	3, %o2
	retl
	 st	%o2, [%o1]

! int putchar(int c): returns c as an unsigned char.
	.align	4
putchar:
	set	UART_DATA, %o1
	and	%o0, 0xff, %o0
	retl
	 st	%o0, [%o1]

! int puts(const char *s): the string and a newline; returns 0.
	.align	4
puts:
	set	UART_DATA, %o1
1:	ldub	[%o0], %o2
	cmp	%o2, 0
	be	2f
	 inc	%o0
	ba	1b
	 st	%o2, [%o1]
2:	mov	'\n', %o2
	st	%o2, [%o1]
	retl
	 clr	%o0
