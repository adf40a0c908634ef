#!/bin/sh
# Turns demo.c into the committed demo.s; clang only ever produces this
# input, our own as and ld build the program from it (scripts/demo.sh).
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -O0 -S demo.c -o demo.s
# The folder is recorded as ".": the sources are named relative to it,
# as clang was given them.
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' demo.s
