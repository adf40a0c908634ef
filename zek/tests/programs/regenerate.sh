#!/bin/sh
# Turns the debugger's fixture programs into the committed SPARC assembly.
# clang only ever produces these inputs; our own as and ld build the
# programs from them at test time.  Run from anywhere.
set -e
cd "$(dirname "$0")"
flags="--target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
  -fno-dwarf-directory-asm -fdebug-prefix-map=$PWD=. -gdwarf-4 -O0 -S"
clang $flags types.c -o types.s
clang $flags -x c++ -fno-rtti -fno-exceptions classes.cc -o classes.s
# Optimised, so that a function is inlined and calls leave call-site records.
clang $flags -O2 blocks.c -o blocks.s
# Unoptimised as the driver builds it, with no delay slot filled: each
# function ends "restore; retl; nop".
clang $flags -mllvm -disable-sparc-delay-filler epilogue.c -o epilogue.s
# The folder is recorded as ".": the sources are named relative to it,
# as clang was given them.
sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' types.s classes.s blocks.s epilogue.s
