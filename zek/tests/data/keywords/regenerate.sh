#!/bin/sh
# Turns the keyword fixture's source into the committed SPARC assembly; in
# C99 "typeof" is an ordinary name.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map="$PWD"=. -gdwarf-4 -O0 -std=c99 -S shadow.c -o shadow.s
# The folder is recorded as ".": the sources are named relative to it,
# as clang was given them.
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' shadow.s
