#!/bin/sh
# Makes the DWARF 5 fixtures: clang's assembly of sources from the DWARF 4
# fixtures (kept beside it), assembled by llvm-mc, since our assembler writes
# DWARF 4 line tables only.  Run from anywhere.
#   t5: the symbol-file fixture's source (../symfile/t.c)
#   prog5, prog5o2: the execution fixture (../prog/prog.c) at -O0 and -O2
#   structs5: the structure fixture (../structs/structs.c)
# The programs are linked by our own ld at test time.  The folder is
# recorded as the made-up absolute /src (under a relative first directory
# of a version 5 line table, the debugger would name the files "./t.c"),
# and the tests find the sources through `directory`.
set -e
cd "$(dirname "$0")"
flags="--target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map=$PWD=/src -gdwarf-5 -S"
cp ../symfile/t.c t.c
cp ../prog/prog.c prog.c
cp ../structs/structs.c structs.c
clang $flags -O0 t.c -o t5.s
clang $flags -O0 prog.c -o prog5.s
clang $flags -O2 prog.c -o prog5o2.s
clang $flags -O0 structs.c -o structs5.s
for f in t5 prog5 prog5o2 structs5; do
  llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -fdebug-compilation-dir=/src $f.s -o $f.o
done
rm t.c prog.c structs.c
