#!/bin/sh
# Turns the include fixture's C sources into the committed SPARC assembly;
# our own as and ld build the program from it at test time.
set -e
cd "$(dirname "$0")"
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map="$PWD"=. -gdwarf-4 -O0 -S inc.c -o inc.s
clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map="$PWD"=. -gdwarf-4 -O0 -S first.c -o first.s
# The folder is recorded as ".": the sources are named relative to it,
# as clang was given them.
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' inc.s first.s
