#!/bin/sh
# Turns the keyword fixture's source into the committed SPARC assembly; in
# C99 "typeof" is an ordinary name.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -O0 -std=c99 -S shadow.c -o shadow.s
