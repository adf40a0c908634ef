#!/bin/sh
# Turns the two units sharing tags into the committed SPARC assembly; our
# as and ld build the program at test time.  Run from anywhere.
set -e
cd "$(dirname "$0")"
for unit in a b; do
  clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -fdebug-prefix-map="$PWD"=. -gdwarf-4 -O0 -S \
    $unit.c -o $unit.s
done
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' a.s b.s
