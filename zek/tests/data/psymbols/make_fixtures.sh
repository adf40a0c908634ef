#!/bin/sh
# Builds the include fixture (inc.s, from inc.c and inc.h by
# regenerate.sh) with our assembler and linker and the LEON3 runtime, and
# a program of two units whose second is the include fixture's.
set -e
bin=$1
src=$2
rt=$3
rtsrc=$4
cp "$src/inc.s" inc.s
"$bin/as" -Aleon -o inc.o inc.s
cp "$rt/start.o" "$rt/libleon3rt.a" .
"$bin/ld" -T "$rtsrc/leon3.ld" -o prog start.o inc.o libleon3rt.a
cp "$src/first.s" first.s
"$bin/as" -Aleon -o first.o first.s
"$bin/ld" -T "$rtsrc/leon3.ld" -o two start.o first.o inc.o libleon3rt.a
