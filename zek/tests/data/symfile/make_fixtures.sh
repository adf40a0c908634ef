#!/bin/sh
# Builds the symbol-file fixtures with our assembler and linker and the
# LEON3 runtime: the program (t.s, from t.c by regenerate.sh), a copy
# without debugging sections, and copies whose symbol table or DWARF is
# damaged.
set -e
bin=$1
src=$2
rt=$3
rtsrc=$4
# Assembled from a local copy: the file symbol names the input as given.
cp "$src/t.s" t.s
"$bin/as" -Aleon -o t.o t.s
# The runtime is linked from local copies: the linker names an input without
# a file symbol as given, and the table's bytes must not hang on the path.
cp "$rt/start.o" "$rt/libleon3rt.a" .
"$bin/ld" -T "$rtsrc/leon3.ld" -o prog start.o t.o libleon3rt.a
"$bin/trasp" --strip-debug prog prog.nodebug
for mode in symtab-size name-offset section-index string-link entry-size; do
  python3 "$src/corrupt.py" prog bad-$mode $mode
done
for mode in version cut strings abbrev; do
  python3 "$src/corrupt_dwarf.py" prog bad-dwarf-$mode $mode
done
printf 'not an object file\n' > text.txt
