#!/bin/sh
# Turns the JIT image's function into the committed SPARC assembly; the
# test links it with our ld at the address of the buffer jitelf.s copies
# the same instructions into.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=/src -O0 -S jitcode.c -o jitcode.s
