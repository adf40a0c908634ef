#!/bin/sh
# Runs the built driver with the real clang under the stand-in compiler
# proper, then prints each file named after the driver options that it
# made (its contents for text files, its size for others).
# usage: through_ocra.sh BIN STDIN|- SHOW... -- OCRA OPTIONS...
bin=$1 input=$2
shift 2
show=
while [ "$1" != -- ]; do show="$show $1"; shift; done
shift
clang=$(command -v clang) || { echo "clang missing"; exit 1; }
if [ "$input" = - ]; then
  KESSA_CLANG=$clang "$bin/ocra" "$@" </dev/null
else
  KESSA_CLANG=$clang "$bin/ocra" "$@" <"$input"
fi
s=$?
for f in $show; do
  if [ ! -e "$f" ]; then echo "$f: missing"
  elif [ "${f%.d}" != "$f" ] || [ "${f%.s}" != "$f" ]; then echo "$f:"; cat "$f"
  elif [ -s "$f" ]; then echo "$f: made"
  else echo "$f: empty"
  fi
done
exit $s
