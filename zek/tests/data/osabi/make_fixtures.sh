#!/bin/sh
# Builds the OS ABI fixtures with our assembler, linker and header editor:
# a plain program, ABI tags 0 and 5, a truncated tag, and a FreeBSD byte.
set -e
bin=$1
src=$2
"$bin/as" -o start.o "$src/start.s"
"$bin/ld" -o plain start.o
for n in tag0 tag5 tagshort; do
  "$bin/as" -o $n.o "$src/$n.s"
  "$bin/ld" -o $n start.o $n.o
done
cp plain freebsd
"$bin/pravo" --output-osabi FreeBSD freebsd
