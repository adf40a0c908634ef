#!/bin/sh
# Runs a LEON3 program on qemu with the UART on standard output.  The
# runtime ends the program with "ta 0" and traps off, which qemu's LEON3
# takes as a shutdown; a program that hangs is stopped after 60 s (status 124),
# a guard far above the fraction of a second a program takes.
exec timeout 60 qemu-system-sparc -M leon3_generic -display none -monitor none \
  -serial stdio -kernel "$1" </dev/null
