#!/bin/sh
# Builds the stabs fixtures with our assembler and linker and the LEON3
# runtime: the program (prog.s, stabs written by hand) and copies damaged
# by damage.py.
set -e
bin=$1
src=$2
rt=$3
rtsrc=$4
"$bin/as" -Aleon -o prog.o "$src/prog.s"
"$bin/ld" -T "$rtsrc/leon3.ld" -o prog "$rt/start.o" prog.o "$rt/libleon3rt.a"
python3 "$src/damage.py" prog bad-strings strings
python3 "$src/damage.py" prog bad-types types
for mode in eincl language past-end; do
  python3 "$src/damage.py" prog "bad-$mode" "$mode"
done
