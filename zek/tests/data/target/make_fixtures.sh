#!/bin/sh
# Builds the target fixture with our assembler and linker and the LEON3
# runtime (t.s, from t.c by regenerate.sh); the runtime is linked from
# local copies so that the program does not hang on the checkout's path.
set -e
bin=$1
src=$2
rt=$3
rtsrc=$4
cp "$src/t.s" t.s
"$bin/as" -Aleon -o t.o t.s
cp "$rt/start.o" "$rt/libleon3rt.a" .
"$bin/ld" -T "$rtsrc/leon3.ld" -o prog start.o t.o libleon3rt.a
