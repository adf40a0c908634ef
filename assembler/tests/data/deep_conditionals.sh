#!/bin/sh
# Nests COUNT true conditionals around one byte and closes them all, in a
# folder of its own; past the depth bound the assembler must refuse cleanly
# and leave no object.
# usage: deep_conditionals.sh BIN COUNT
dir=$(mktemp -d "${TMPDIR:-/tmp}/deepif.XXXXXX") || exit 2
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 2
awk -v n="$2" 'BEGIN { for (i = 0; i < n; i++) print ".if 1"; print ".byte 1";
  for (i = 0; i < n; i++) print ".endif" }' > deep.s
"$1/as" -o deep.o deep.s
s=$?
test $s -ne 0 && test -e deep.o && echo deep.o left behind
exit $s
