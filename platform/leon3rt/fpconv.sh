#!/bin/sh
# Turns fpconv.c into the committed assembly of the hard-float and the
# soft-float run times; our own as assembles them at build time.  Run from
# anywhere.  The code uses no multiply or divide instruction, so it serves
# the V7 multilibs too.  The prefix map keeps the checkout's path out.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O2 -S fpconv.c -o fpconv-hard.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O2 -msoft-float -S fpconv.c -o fpconv-soft.s
