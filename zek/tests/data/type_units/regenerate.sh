#!/bin/sh
# Turns the type-unit fixture's C++ sources into the committed SPARC
# assembly; our own as and ld build the program from it at test time.
# The source folder is mapped to /src.
set -e
cd "$(dirname "$0")"
flags="--target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-types-section -O0 -S \
  -fno-rtti -fno-exceptions -fdebug-prefix-map=$PWD=/src"
clang $flags shapes.cc -o shapes.s
clang $flags corner.cc -o corner.s
