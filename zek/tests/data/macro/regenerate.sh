#!/bin/sh
# Turns the macro fixture's C source into the committed SPARC assembly
# with the macro information clang writes at -g3: m4.s (.debug_macinfo)
# for our own as and ld.  The source folder is mapped to /src so that the
# file names in the debug information do not depend on the checkout.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -g3 -fdebug-macro -fdebug-prefix-map="$PWD"=/src \
  -O0 -S m.c -o m4.s
