#!/bin/sh
# Makes the clang corpus: each NAME.c beside this script turned into
# NAME-O0.s, NAME-O1.s and NAME-O2.s by clang, plus NAME-O2-sections.s with
# every function and datum in a section of its own, and each .s into a
# reference object of the same stem by llvm-mc.  The objects serve only as
# references for the bytes, relocations, line rows and frame rules of our
# own objects, compared by our own code.
#
# The folder clang runs in is recorded as ".", the sources named relative
# to it as clang was given them, so that the files and the expected outputs
# that name their sources are alike in every checkout.
set -e
cd "$(dirname "$0")"
compile() {  # source, output stem, extra flags
  c="$1" s="$2.s"
  shift 2
  clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as -fno-addrsig \
    -fno-dwarf-directory-asm -gdwarf-4 -fdebug-prefix-map="$PWD"=. -S "$@" -o "$s" "$c"
  sed -i -E 's/^(\s*\.file\s+[0-9]+\s+")\.\//\1/' "$s"
  llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o "${s%.s}.o" "$s"
}
for c in *.c; do
  for level in O0 O1 O2; do
    compile "$c" "${c%.c}-$level" "-$level"
  done
  compile "$c" "${c%.c}-O2-sections" -O2 -ffunction-sections -fdata-sections
done
