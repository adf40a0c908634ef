#!/bin/sh
# Says whether the entry address of $2 is the address of helper; $1 is the
# folder of the built programs.
address=$("$1/nm" "$2" | sed -n 's/^0*\([0-9a-f]*\) T helper$/0x\1/p')
if [ -n "$address" ] && "$1/quarn" -h "$2" | grep -q "Entry point address: *$address\$"; then
  echo "entry is helper"
else
  echo "entry is not helper"
fi
