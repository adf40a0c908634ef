#!/bin/sh
# Assembles one instruction line and disassembles it with its relocations,
# in a folder of its own (cases run in parallel).
# usage: asdis.sh BIN TEXT [as options...]
bin=$1; text=$2; shift 2
dir=$(mktemp -d "${TMPDIR:-/tmp}/asdis.XXXXXX") || exit 2
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 2
printf '\t%s\n' "$text" > dis.s
"$bin/as" "$@" -o dis.o dis.s || exit $?
"$bin/vexil" -d -r dis.o
