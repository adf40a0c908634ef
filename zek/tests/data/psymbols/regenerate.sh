#!/bin/sh
# Turns the include fixture's C sources into the committed SPARC assembly;
# our own as and ld build the program from it at test time.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -O0 -S inc.c -o inc.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -O0 -S first.c -o first.s
