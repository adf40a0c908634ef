#!/bin/sh
# Assembles the displayer's objects of other machines (inputs only; the
# expected reports are written by hand).  Run from this folder.
set -e
llvm-mc -triple=sparcv9 -filetype=obj sparcv9.s -o sparcv9.o
llvm-mc -triple=aarch64 -filetype=obj aarch64.s -o aarch64.o
llvm-mc -triple=armv7-none-eabi -filetype=obj armv7.s -o armv7.o
llvm-mc -triple=armv7-none-eabi -filetype=obj armv7-unwind.s -o armv7-unwind.o
llvm-mc -triple=sparcel -filetype=obj sparcel.s -o sparcel.o
llvm-mc -triple=mips64el -filetype=obj mips64el.s -o mips64el.o
llvm-mc -triple=powerpc -filetype=obj powerpc.s -o powerpc.o
llvm-mc -triple=systemz -filetype=obj systemz.s -o systemz.o
llvm-mc -triple=msp430 -filetype=obj msp430.s -o msp430.o
