#!/bin/sh
# Regenerates the lazy C++ lookup fixture's assembly from its sources
# (clang, -O2, as C++); our own as and ld make the program at test time.
set -e
cd "$(dirname "$0")"
for u in u0 u1 u2 u3 u4 u5 u6 u7 u8; do
  clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -gdwarf-4 -O2 -fdebug-prefix-map=$PWD=. -x c++ -ffreestanding \
    -fno-rtti -fno-exceptions -S $u.cc -o $u.s
done
