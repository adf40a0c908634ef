#!/bin/sh
# Runs the assembler with the given arguments in a folder of its own that
# holds a.s (plain data), main.s (which includes inc.s), bin.s (which
# .incbin's blob), bad.s (an error) and an old object old.o; then says
# which of them changed and which other files the run left.
# usage: outputs_over_inputs.sh BIN [--stdin FILE] ARG...
bin=$1
shift
input=/dev/null
if test "$1" = --stdin; then
  input=$2
  shift 2
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/outin.XXXXXX") || exit 2
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 2
printf '\t.data\n\t.word 1\n' > a.s
printf '\t.data\n\t.include "inc.s"\n' > main.s
printf '\t.word 2\n' > inc.s
printf '\t.data\n\t.incbin "blob"\n' > bin.s
printf 'blob\n' > blob
printf '\t.bogus\n' > bad.s
printf 'old object\n' > old.o
mkdir orig && cp a.s main.s inc.s bin.s blob bad.s old.o orig/
"$bin/as" "$@" < "$input"
status=$?
for f in a.s main.s inc.s bin.s blob bad.s old.o; do
  cmp -s "$f" "orig/$f" || echo "$f changed"
done
for f in *; do
  case $f in a.s | main.s | inc.s | bin.s | blob | bad.s | old.o | orig) ;; *) echo "left $f" ;; esac
done
exit $status
