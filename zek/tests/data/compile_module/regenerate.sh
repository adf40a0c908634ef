#!/bin/sh
# Turns the compiled-snippet fixture's source into the committed SPARC
# assembly, one file per wrapper; our own as makes the objects at test time.
set -e
cd "$(dirname "$0")"
for variant in SIMPLE MISSING PRINT_SCALAR PRINT_ARRAY; do
  name=$(echo "$variant" | tr 'A-Z_' 'a-z-')
  clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=/src -O0 -D"$variant" -S module.c -o "$name.s"
done
