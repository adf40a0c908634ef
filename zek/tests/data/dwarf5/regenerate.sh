#!/bin/sh
# Makes the DWARF 5 object of the symbol-file fixture's source (../symfile/t.c):
# clang's assembly (kept beside it), assembled by llvm-mc: our assembler reads
# DWARF 4 line directives only.  Its unit uses the string and address index forms
# that the debugger refuses outside split DWARF.  Run from anywhere.
set -e
cd "$(dirname "$0")"
cp ../symfile/t.c t.c
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-5 -O0 -S t.c -o t5.s
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj t5.s -o t5.o
rm t.c
