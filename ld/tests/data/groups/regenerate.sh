#!/bin/sh
# Turns types.cc into the committed types.s.  clang's SPARC assembly writes
# section flags in the #alloc form, which has no word for a group: the type
# unit's section loses the COMDAT group (named by the type signature) that
# the compiler puts it in, and the sed line gives it back.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -x c++ -ffreestanding \
  -fdebug-types-section -S types.cc -o types.s
sed -i 's/^\t\.section\t\.debug_types$/\t.section\t.debug_types,"G",@progbits,f8571eb688d36e9c,comdat/' types.s
