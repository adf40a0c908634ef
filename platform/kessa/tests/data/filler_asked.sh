#!/bin/sh
# Runs the stand-in with the fake clang at each set of options given and
# says whether clang was told to leave the delay slots empty.
# usage: filler_asked.sh BIN "OPTIONS"...
bin=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
for o in "$@"; do
  words=$(/bin/sh "$here/kessa.sh" "$bin" kessa -quiet a.c $o -o a.s)
  case "$words" in
    *" -mllvm -disable-sparc-delay-filler "*) echo "$o: slots left empty" ;;
    *) echo "$o: slots filled" ;;
  esac
done
