#!/bin/sh
# Runs the commands on the program twice: once after every partial symtab
# is built (written to /dev/null), once with the commands first, so that
# only the units their names need are built for them.  What the commands
# print, the psymtab list and every partial symbol must be the same (host
# addresses masked); a difference is shown and fails the run.
# usage: same_as_built_first.sh ZEK PROG COMMAND...
zek=$1
prog=$2
shift 2
n=$#
while [ "$n" -gt 0 ]; do
  c=$1
  shift
  set -- "$@" -ex "$c"
  n=$((n - 1))
done
mask="s/0x[1-9a-f][0-9a-f]\{6,\}/HOST/g; s/by function at 0x[0-9a-f]*/by function at HOST/"
"$zek" -nx -batch -ex 'maint print psymbols /dev/null' "$@" -ex 'maint info psymtabs' \
  -ex 'maint print psymbols' "$prog" 2>&1 | sed "$mask" > first.tmp
"$zek" -nx -batch "$@" -ex 'maint info psymtabs' -ex 'maint print psymbols' "$prog" 2>&1 |
  sed "$mask" > demand.tmp
status=0
if ! cmp -s first.tmp demand.tmp; then
  echo "$prog: differs"
  diff first.tmp demand.tmp | head -20
  status=1
elif grep -q 'Partial symtab for' first.tmp; then
  echo "$prog: the same"
else
  echo "$prog: no psymtabs"
  status=1
fi
rm -f first.tmp demand.tmp
exit $status
