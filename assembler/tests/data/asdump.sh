#!/bin/sh
# Assembles one line of data directives into .data and dumps the section
# with its relocations.
# usage: asdump.sh BIN TEXT
printf '\t.data\n\t%s\n' "$2" > dump.s
"$1/as" -o dump.o dump.s || exit $?
exec "$1/vexil" -r -s -j .data dump.o
