#!/bin/sh
# Turns the tracing fixture's source into the committed SPARC assembly;
# our own as and ld build the program from it at test time.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map="$PWD"=. -gdwarf-4 -O0 -S trace.c -o trace.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map="$PWD"=. -gdwarf-4 -O0 -S aggregates.c -o aggregates.s
# The folder is recorded as ".": the sources are named relative to it,
# as clang was given them.
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' trace.s aggregates.s
# A C++ method, its members named without "this->".
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map="$PWD"=. -gdwarf-4 -O0 -S counter.cc -o counter.s
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' counter.s
