#!/bin/sh
# Turns the tracing fixture's source into the committed SPARC assembly;
# our own as and ld build the program from it at test time.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -O0 -S trace.c -o trace.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -O0 -S aggregates.c -o aggregates.s
