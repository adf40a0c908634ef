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
# ldc has no option to map the folder it runs in out of the debug
# information: its assembly is mapped to "." and llvm-mc assembles it.
work=$(mktemp -d)
ldc2 -mtriple=sparc-unknown-elf -mcpu=leon3 -betterC -g -O0 -output-s -of="$work/dprog2.s" dprog2.d
sed -e "s|$PWD/||g" -e "s|\"$PWD\"|\".\"|g" "$work/dprog2.s" > "$work/mapped.s"
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o dprog2.o "$work/mapped.s"
rm -r "$work"
RUSTC_BOOTSTRAP=1 rustc --edition 2021 --crate-name rprog3 --crate-type lib \
  --target sparc-unknown-none-elf -C opt-level=0 -g -C panic=abort \
  -C symbol-mangling-version=legacy -Z unstable-options --remap-path-prefix="$PWD=." \
  --emit obj -o rprog3.o rprog3.rs
# The C unit the Rust crate calls, as assembly.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD=." -O0 -S ckeep.c -o ckeep.s
# flang at -O1, with a location list for an array argument.  flang-19 has
# no option to map its folder out of the debug information either: as for
# ldc, its assembly is mapped to "." and llvm-mc assembles it.
work=$(mktemp -d)
for unit in floc floc_main; do
  flang-new-19 --target=sparc-unknown-elf -g -O1 -module-dir "$work" -S $unit.f90 -o "$work/$unit.s"
  sed -e "s|$PWD/||g" -e "s|\"$PWD\"|\".\"|g" "$work/$unit.s" > "$work/mapped.s"
  llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o $unit.o "$work/mapped.s"
done
rm -r "$work"
