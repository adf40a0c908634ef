#!/bin/sh
# Stands in for clang: prints the arguments it was given on one line (the
# stand-in's own folders' random part as XXXXXX) and leaves an empty file
# where -o names one.
printf 'clang'
for a in "$@"; do printf ' %s' "$a"; done | sed 's/\.kessa[A-Za-z0-9]\{6\}/.kessaXXXXXX/g'
printf '\n'
out= prev=
for a in "$@"; do
  [ "$prev" = -o ] && out=$a
  prev=$a
done
[ -n "$out" ] && [ "$out" != - ] && : > "$out"
exit 0
