#!/bin/sh
# Compiles delay_slots.c with the driver at each optimisation level given,
# with and without -g, and says for each level whether any delay slot (the
# instruction after a call, branch, jump or return) holds more than a nop,
# and whether -g changed an instruction.
# usage: delay_slots.sh BIN LEVEL...
bin=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
KESSA_CLANG=$(command -v clang) || { echo "clang missing"; exit 1; }
export KESSA_CLANG
# The instructions alone: no labels, directives or comments (a label
# may carry a comment of its own with -g).
code() {
  awk '{ sub(/[ \t]*!.*/, "") } /^[ \t]*($|[.])/ || /:[ \t]*$/ { next } { print }' "$1"
}
for level in "$@"; do
  "$bin/ocra" -mcpu=leon3 $level -S "$here/delay_slots.c" -o plain.s &&
    "$bin/ocra" -mcpu=leon3 $level -g -S "$here/delay_slots.c" -o debug.s || exit 1
  code plain.s > plain.txt
  code debug.s > debug.txt
  filled=$(awk 'slot && $1 != "nop" { n++ } { m = $1; sub(/,.*/, "", m)
    slot = m ~ /^(call|jmp|ret|fb|cb|b)/ && m !~ /^b(set|clr|tst|tog)$/ }
    END { print n + 0 }' plain.txt)
  if cmp -s plain.txt debug.txt; then same=same; else same=changed; fi
  if [ "$filled" = 0 ]; then slots="no slot filled"; else slots="slots filled"; fi
  echo "${level:-no -O}: $slots; code with -g $same"
done
