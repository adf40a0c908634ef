#!/bin/sh
# Turns the type-unit fixture's C++ sources into the committed SPARC
# assembly; our own as and ld build the programs from it at test time.
# split_shapes.s is shapes.cc with split DWARF: the skeleton and the .dwo
# sections (type units included) in one file, which our as assembles and
# our trasp splits into the object and shapes.dwo.  The source folder is
# mapped to /src.
set -e
cd "$(dirname "$0")"
flags="--target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-types-section -O0 -S \
  -fno-rtti -fno-exceptions -fdebug-prefix-map=$PWD=/src"
clang $flags shapes.cc -o shapes.s
clang $flags corner.cc -o corner.s
clang $flags -gsplit-dwarf shapes.cc -o split_shapes.s
# clang also writes a shapes.dwo of its own beside the assembly: not used.
rm -f shapes.dwo
