#!/bin/sh
# Builds the objects of the real compilers' fixtures (committed beside
# their sources); our own ld links them at test time.
set -e
cd "$(dirname "$0")"
# Debian's flang-19.
modules=$(mktemp -d)
flang-new-19 --target=sparc-unknown-elf -g -O0 -module-dir "$modules" -c fmat.f90 -o fmat.o
rm -r "$modules"
# A crate without core: its lang items are declared in the source.
RUSTC_BOOTSTRAP=1 rustc --edition 2021 --crate-name rprog --crate-type lib \
  --target sparc-unknown-none-elf -C opt-level=0 -g -C panic=abort \
  -C symbol-mangling-version=legacy -Z unstable-options --emit obj -o rprog.o rprog.rs
# clang's OpenCL, as assembly.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -x cl -S kernel.cl -o kernel.s
# Debian's ldc, without the D run time.
ldc2 -mtriple=sparc-unknown-elf -mcpu=leon3 -betterC -g -O0 -c -of=dprog.o dprog.d
