#!/bin/bash
# A run longer than a read buffer and than a piece of output, printed whole,
# with the minimum length below, at and above its length.
#   strings_long_run.sh @BIN@
for n in 4 70001 70002; do
  echo "-n $n:"
  "$1/strings" -n "$n" -t x long.bin | awk '{ print $1, length($2) }'
done
