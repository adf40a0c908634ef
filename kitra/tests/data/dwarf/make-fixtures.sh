#!/bin/sh
# Makes the DWARF display fixtures from dwarf-sample.c (test inputs only;
# the expected outputs are written by hand).  Run in this folder.  The
# folder is recorded as ".", the source named relative to it.
set -e
cc="clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig -fno-dwarf-directory-asm -fdebug-prefix-map=$PWD=. -O1"
for v in 2 3 4; do
  $cc -gdwarf-$v -S dwarf-sample.c -o dwarf-v$v.s
  sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' dwarf-v$v.s
  llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj dwarf-v$v.s -o dwarf-v$v.o
done
# Frames, address ranges and macros.
$cc -gdwarf-4 -g3 -fdebug-macro -funwind-tables -gdwarf-aranges -S dwarf-sample.c -o dwarf-full.s
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' dwarf-full.s
llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj dwarf-full.s -o dwarf-full.o
