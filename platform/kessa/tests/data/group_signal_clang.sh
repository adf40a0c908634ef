#!/bin/sh
# Stands in for clang stopped mid-compile by a signal to the whole process
# group, as a Ctrl-C or `timeout` sends it: it starts its output where -o
# names it (or, without -fno-temp-file, in a temporary of its own beside
# it, as clang does) and a file in its temporary folder, then sends
# STOP_SIGNAL to its group and so ends too.
out= prev= own=yes
for a in "$@"; do
  [ "$prev" = -o ] && out=$a
  [ "$a" = -fno-temp-file ] && own=
  prev=$a
done
if [ -n "$own" ]; then : > "$out-stand-in.tmp"; else : > "$out"; fi
# The files of a crash report that the signal cuts short, where clang
# makes them: in its temporary folder.
: > "${TMPDIR:-/tmp}/symbolizer-input-stand-in"
kill -s "$STOP_SIGNAL" 0
# The signal ends this shell before here; a hang guard, should it not.
sleep 300
