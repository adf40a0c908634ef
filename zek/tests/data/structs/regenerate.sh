#!/bin/sh
# Turns the structure fixtures' sources into the committed SPARC assembly;
# our own as and ld build the programs from it at test time.
set -e
cd "$(dirname "$0")"
flags="--target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map=$PWD=. -gdwarf-4 -O0 -S"
clang $flags structs.c -o structs.s
clang $flags -x c++ -fno-rtti -fno-exceptions names.cc -o names.s
# The folder is recorded as ".": the sources are named relative to it,
# as clang was given them.
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' structs.s names.s
