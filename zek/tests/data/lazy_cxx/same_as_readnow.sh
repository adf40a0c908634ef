#!/bin/sh
# Runs each command alone in a fresh session, once with the symbols read
# on demand and once with every unit expanded at load (-readnow): the two
# answers must be the same.  A difference is shown and fails the run.
# usage: same_as_readnow.sh ZEK PROG COMMAND...
zek=$1
prog=$2
shift 2
status=0
for c in "$@"; do
  "$zek" -nx -batch -ex "$c" "$prog" > lazy.tmp 2>&1
  "$zek" -nx -batch -readnow -ex "$c" "$prog" > readnow.tmp 2>&1
  if cmp -s lazy.tmp readnow.tmp; then
    echo "same: $c"
  else
    echo "differs: $c"
    diff lazy.tmp readnow.tmp | head -10
    status=1
  fi
done
rm -f lazy.tmp readnow.tmp
exit $status
