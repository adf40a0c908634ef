#!/bin/sh
# Assembles the displayer's objects of other machines (inputs only; the
# expected reports are written by hand).  Run from this folder.
set -e
llvm-mc -triple=sparcv9 -filetype=obj sparcv9.s -o sparcv9.o
llvm-mc -triple=aarch64 -filetype=obj aarch64.s -o aarch64.o
llvm-mc -triple=armv7-none-eabi -filetype=obj armv7.s -o armv7.o
