#!/bin/sh
# Runs each command alone in a fresh session, once with the symbols read
# on demand and once with every unit expanded at load (-readnow): the two
# answers must be the same.  A difference is shown and fails the run.  A
# COMMAND of several commands joined by " ;; " runs them in one session,
# in order (what the first reads may change what the next finds).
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
# session OUT [-readnow]: the commands of $c in one session, into OUT.
session() {
  out=$1
  shift
  rest=$c
  while :; do
    case $rest in
      *' ;; '*)
        set -- "$@" -ex "${rest%% ;; *}"
        rest=${rest#* ;; }
        ;;
      *)
        set -- "$@" -ex "$rest"
        break
        ;;
    esac
  done
  "$zek" -nx ${data:+-D "$data"} -batch "$@" "$prog" > "$out" 2>&1
}
status=0
for c in "$@"; do
  session lazy.tmp
  session readnow.tmp -readnow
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
