#!/bin/sh
# Turns the C programs of this folder into the committed SPARC assembly.
# clang only ever produces these inputs; our own as and ld build the
# programs from them.  Run from anywhere; -O0 keeps every call and frame
# (and calls all seven 64-bit helpers of the runtime).
set -e
cd "$(dirname "$0")"
# The prefix map keeps the checkout's path out.
map="-fdebug-prefix-map=$PWD=."
for c in hello recurse data arith64 int64_edges dispatch archive lib_add lib_name lib_unused; do
  clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -gdwarf-4 "$map" -O0 -S "$c.c" -o "$c.s"
done
# The run-time checks: hard floating point at -O2 (as a program built with
# ocra -O2 would be); the compiler's own calls at -O0 (nothing folded away),
# hard-float and soft-float.
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 "$map" -O2 -S float_sqrt.c -o float_sqrt.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 "$map" -O0 -S rt_calls.c -o rt_calls.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -gdwarf-4 "$map" -O0 -msoft-float -S rt_calls.c -o rt_calls_soft.s
# The start-up's constructor tables and the trap report, at -O0.
for c in ctor trap; do
  clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -gdwarf-4 "$map" -O0 -S "$c.c" -o "$c.s"
done
# The folder is recorded as ".": the sources are named relative to it,
# as clang was given them.
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' *.s
