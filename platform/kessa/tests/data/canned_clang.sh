#!/bin/sh
# Stands in for clang: writes the assembly file CANNED names where -o
# names the output, as if clang had compiled the input to it.
out= prev=
for a in "$@"; do
  [ "$prev" = -o ] && out=$a
  prev=$a
done
exec cp "${CANNED:?}" "$out"
