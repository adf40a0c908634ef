#!/bin/sh
# Regenerates the fixtures' assembly from the sources, as C and as C++.
set -e
cd "$(dirname "$0")"
for u in u0 u1 u2 tags0 tags1 tags2; do
  clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -gdwarf-4 -O0 -fdebug-prefix-map=$PWD=. -S $u.c -o $u-c.s
  clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -gdwarf-4 -O0 -fdebug-prefix-map=$PWD=. -x c++ -ffreestanding \
    -S $u.c -o $u-cc.s
done
