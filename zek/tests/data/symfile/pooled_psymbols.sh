#!/bin/sh
# Reads the partial symbols of every object file in the folder (by name) with
# no worker threads and with eight, and says of each whether the psymtab list
# and every partial symbol came out the same (host addresses masked); a
# difference is shown and fails the run.
# usage: pooled_psymbols.sh ZEK
zek=$1
mask=$(dirname "$0")/host_addresses.sed
status=0
for f in $(ls); do
  [ -f "$f" ] || continue
  case $(head -c 4 "$f" | od -An -c | tr -d ' ') in
    177ELF) ;;
    *) continue ;;
  esac
  for n in 0 8; do
    "$zek" -nx -batch -iex "maint set worker-threads $n" -ex 'maint info psymtabs' \
      -ex 'maint print psymbols' "$f" 2>&1 |
      sed -f "$mask" > "pooled.$n.tmp"
  done
  if ! cmp -s pooled.0.tmp pooled.8.tmp; then
    echo "$f: differs"
    diff pooled.0.tmp pooled.8.tmp | head -20
    status=1
  elif grep -q 'Partial symtab for' pooled.0.tmp; then
    echo "$f: the same"
  else
    echo "$f: no psymtabs"
  fi
  rm -f pooled.0.tmp pooled.8.tmp
done
exit $status
