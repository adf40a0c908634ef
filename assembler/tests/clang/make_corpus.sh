#!/bin/sh
# Makes the clang corpus: each NAME.c beside this script turned into
# NAME-O0.s and NAME-O2.s by clang, and each .s into a reference object
# NAME-On.o by llvm-mc.  The objects serve only as references for the bytes
# and relocations of code and data, compared by our own code.
set -e
cd "$(dirname "$0")"
for c in *.c; do
  for level in O0 O2; do
    s="${c%.c}-$level.s"
    clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
      -fno-dwarf-directory-asm -gdwarf-4 -S "-$level" -o "$s" "$c"
    llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o "${s%.s}.o" "$s"
  done
done
