@ ARMv7 object with exception-index entries of each kind (cannot unwind,
@ inline compact, exception table with a personality routine whose
@ instructions follow, another routine) and ARM build attributes.
	.syntax unified
	.eabi_attribute 67, "2.09"
	.eabi_attribute 6, 10
	.eabi_attribute 7, 65
	.eabi_attribute 8, 1
	.eabi_attribute 9, 2
	.eabi_attribute 18, 4
	.eabi_attribute 24, 5
	.eabi_attribute 25, 1
	.eabi_attribute 26, 2
	.eabi_attribute 30, 9
	.eabi_attribute 32, 1, "acme"
	.eabi_attribute 44, 2
	.eabi_attribute 100, 7
	.text
	.globl	f_cant
	.type	f_cant,%function
f_cant:
	.fnstart
	bx	lr
	.cantunwind
	.fnend
	.globl	f_save
	.type	f_save,%function
f_save:
	.fnstart
	.save	{r4, lr}
	push	{r4, lr}
	pop	{r4, pc}
	.fnend
	.globl	f_pers
	.type	f_pers,%function
f_pers:
	.fnstart
	.personality __ocraxx_personality_v0
	.save	{r4-r7, lr}
	push	{r4-r7, lr}
	.vsave	{d8-d9}
	vpush	{d8-d9}
	.pad	#520
	sub	sp, sp, #520
	add	sp, sp, #520
	vpop	{d8-d9}
	pop	{r4-r7, pc}
	.handlerdata
	.word	0
	.fnend
	.globl	f_other
	.type	f_other,%function
f_other:
	.fnstart
	.personality my_personality
	bx	lr
	.handlerdata
	.fnend
