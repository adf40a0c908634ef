#!/bin/sh
# Turns the fixture's C and C++ sources into the committed SPARC assembly;
# our own as and ld build the programs from it at test time.
set -e
cd "$(dirname "$0")"
cc="clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig"
cc="$cc -fno-dwarf-directory-asm -gdwarf-4 -O0 -S -fdebug-prefix-map=$PWD=."
$cc self_linked_list.c -o list.s
$cc -DSECOND self_linked_list.c -o list2.s
$cc -x c++ -ffreestanding node.cc -o node.s
