#!/bin/sh
# Regenerates extern.o from extern.c (a test input only; the expected
# outputs are written by hand).  The build directory in the assembly is
# replaced by /src so that the object does not depend on the checkout.
set -e
cd "$(dirname "$0")"
here=$(pwd)
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -S extern.c -o extern.s
sed -i "s|$here|/src|g" extern.s
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj extern.s -o extern.o
