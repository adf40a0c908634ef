#!/bin/sh
# Assembles one file of the clang corpus and asks lokat for the function and
# source line at the first address of every function the object defines,
# in address order.
# usage: function_lines.sh BIN FILE.s
"$1/as" -o f.o "$2" || exit $?
addresses=$("$1/nm" -n f.o | awk '$2 == "T" || $2 == "t" { print $1 }')
# shellcheck disable=SC2086
"$1/lokat" -f -e f.o $addresses
