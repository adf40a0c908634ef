#!/bin/sh
# Turns ro.c into the committed SPARC assembly; our own as makes the
# relocatable object from it at test time.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map="$PWD"=. -gdwarf-4 -O0 -S ro.c -o ro.s
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' ro.s
