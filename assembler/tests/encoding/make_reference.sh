#!/bin/sh
# Makes the reference objects of the encoding test: each NAME.s beside this
# script assembled into NAME.o.  The references serve only for bytes and
# relocations, compared by our own object-file library.
set -e
cd "$(dirname "$0")"
for s in *.s; do
  llvm-mc -triple=sparc -mcpu=leon3 -filetype=obj -o "${s%.s}.o" "$s"
done
