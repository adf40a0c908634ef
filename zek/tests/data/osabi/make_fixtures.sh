#!/bin/sh
# Builds the OS ABI fixtures with our assembler, linker and header editor:
# a plain program, ABI-tag notes (name "GNU", 16-byte descriptor) with tag
# values 0 and 5, a note cut to 28 bytes, and a FreeBSD OS ABI byte.
set -e
bin=$1
src=$2
# note NAME WORDS...: an ABI-tag note section whose descriptor holds WORDS.
note() {
  printf '\t.section .note.ABI-tag,"a"\n\t.align 4\n\t.long 4\n\t.long 16\n\t.long 1\n'
  printf '\t.asciz "GNU"\n\t.long %s\n' "$2"
}
"$bin/as" -o start.o "$src/start.s"
"$bin/ld" -o plain start.o
note tag0 "0, 2, 6, 0" > tag0.s
note tag5 "5, 2, 6, 0" > tag5.s
note tagshort "0, 2, 6" > tagshort.s
for n in tag0 tag5 tagshort; do
  "$bin/as" -o $n.o $n.s
  "$bin/ld" -o $n start.o $n.o
done
cp plain freebsd
"$bin/pravo" --output-osabi FreeBSD freebsd
