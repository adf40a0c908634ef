#!/bin/sh
# Runs each command alone in a fresh session, once with the symbols read
# on demand and once with every unit expanded at load (-readnow): the two
# answers must be the same.  A difference is shown and fails the run.
# usage: same_as_readnow.sh ZEK [-D DATA-DIRECTORY] PROG COMMAND...
zek=$1
shift
data=
if [ "$1" = -D ]; then
  data=$2
  shift 2
fi
prog=$1
shift
status=0
for c in "$@"; do
  "$zek" -nx ${data:+-D "$data"} -batch -ex "$c" "$prog" > lazy.tmp 2>&1
  "$zek" -nx ${data:+-D "$data"} -batch -readnow -ex "$c" "$prog" > readnow.tmp 2>&1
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
