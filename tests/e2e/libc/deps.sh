#!/bin/sh
# Prints the files of a dependency file that lie in the toolchain's own
# tree, with that tree written TREE/, once each and sorted, keeping those
# whose base name is one of NAMES.
# usage: deps.sh BIN FILE.d NAMES...
tree=$(cd "$1/.." && pwd)
file=$2
shift 2
for name in "$@"; do
  tr ' \\' '\n\n' <"$file" | grep -F "$tree/" | grep "/$name\$"
done | sed "s,^$tree/,TREE/," | sort -u
