#!/bin/sh
# Regenerates the DWARF test inputs: each C or C++ file becomes SPARC
# assembly with DWARF 4 line and function entries, and then an object.
# The build directory in the assembly is replaced by /src so that the
# objects do not depend on where the tree was checked out.
set -e
cd "$(dirname "$0")"
here=$(pwd)
for src in lines.c geo.cc gear.cc; do
  stem=${src%.*}
  clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -gdwarf-4 -S "$src" -o "$stem.s"
  sed -i "s|$here|/src|g" "$stem.s"
  llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj "$stem.s" -o "$stem.o"
done
