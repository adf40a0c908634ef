#!/bin/sh
# Compiles SRC with the driver at each optimisation level given, with and
# without -g, and says for each level whether -g changed an instruction.
# usage: code_by_g.sh BIN SRC LEVEL...
bin=$1 src=$2
shift 2
KESSA_CLANG=$(command -v clang) || { echo "clang missing"; exit 1; }
export KESSA_CLANG
# The instructions alone: no labels, directives or comments.
code() {
  awk '{ sub(/[ \t]*!.*/, "") } /^[ \t]*($|[.])/ || /:[ \t]*$/ { next } { print }' "$1"
}
for level in "$@"; do
  "$bin/ocra" -mcpu=v8 $level -S "$src" -o plain.s &&
    "$bin/ocra" -mcpu=v8 $level -g -S "$src" -o debug.s || exit 1
  code plain.s > plain.txt
  code debug.s > debug.txt
  if cmp -s plain.txt debug.txt; then same=same; else same=changed; fi
  [ -s plain.txt ] || { echo "${level:-no -O}: no code"; exit 1; }
  echo "${level:-no -O}: code with -g $same"
done
