#!/bin/sh
# Assembles one line of data directives into .data and dumps the section
# with its relocations, in a folder of its own (cases run in parallel).
# usage: asdump.sh BIN TEXT
dir=$(mktemp -d "${TMPDIR:-/tmp}/asdump.XXXXXX") || exit 2
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 2
printf '\t.data\n\t%s\n' "$2" > dump.s
"$1/as" -o dump.o dump.s || exit $?
"$1/vexil" -r -s -j .data dump.o
