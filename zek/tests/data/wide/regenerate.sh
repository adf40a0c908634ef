#!/bin/sh
# Makes the wide-values fixtures from wide.c, optimised: hard and soft
# float with our own driver, as a user builds, and DWARF 5 (which the
# driver does not ask for) with clang, assembled by llvm-mc since our
# assembler writes DWARF 4 line tables only.  OCRA names the driver of a
# build tree (default: ocra on PATH); run from anywhere.
# Our own as and ld build the programs at test time.
set -e
cd "$(dirname "$0")"
ocra=${OCRA:-ocra}
flags="-mcpu=leon3 -O2 -g -fdebug-prefix-map=$PWD=. -S"
"$ocra" $flags wide.c -o wide-O2.s
"$ocra" $flags -msoft-float wide.c -o wide-soft-O2.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map=$PWD=. -gdwarf-5 -O2 -S wide.c -o wide5-O2.s
# The folder is recorded as ".": the source is named relative to it.
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' wide-O2.s wide-soft-O2.s wide5-O2.s
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -fdebug-compilation-dir=. wide5-O2.s -o wide5-O2.o
