#!/bin/sh
# Stands in for clang: prints the arguments it was given on one line and
# leaves an empty file where -o names one.
printf 'clang'
for a in "$@"; do printf ' %s' "$a"; done
printf '\n'
out= prev=
for a in "$@"; do
  [ "$prev" = -o ] && out=$a
  prev=$a
done
[ -n "$out" ] && [ "$out" != - ] && : > "$out"
exit 0
