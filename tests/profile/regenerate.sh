#!/bin/sh
# Turns prog.c into the committed SPARC assembly; our own as and ld build
# the profiled program from it at test time.  The compilation directory is
# recorded as ".", so the sources are found along -I wherever the tree is.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-compilation-dir=. -O0 -S prog.c -o prog.s
# The program run on qemu, with a call of mcount at each function's entry.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-compilation-dir=. -O0 -pg -S pg.c -o pg.s
