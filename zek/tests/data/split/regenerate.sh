#!/bin/sh
# Turns the split DWARF fixture's C source into the committed SPARC
# assembly: the skeleton unit and the .dwo sections (marked for exclusion)
# in one file, which our as assembles and our trasp splits into the object
# and s.dwo.  The source folder is mapped to /src.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -gsplit-dwarf -fdebug-macro \
  -fdebug-prefix-map="$PWD"=/src -O0 -S s.c -o split.s
# clang also writes an s.dwo of its own beside the assembly: not used.
rm -f s.dwo
