#!/bin/sh
# Turns the C++ compile fixture's source into the committed SPARC assembly;
# our own as and ld build the program from it at test time.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -O0 -x c++ -ffreestanding -fno-exceptions -fno-rtti \
  -S point.cc -o point.s
