#!/bin/sh
# The lazy start at scale against the symbolizer (zek/BENCH.md): for each
# program DIR/prog-N and DIR/distinct-N that build_copies_program.sh made
# (the second with NAMES=distinct), "info line main" and "break hot_count"
# against llvm-symbolizer asked for main's address, PAIRS alternated pairs
# with both pinned to the processors CPUS.  A program not made is named
# and passed over.
# usage: [PAIRS=N] [CPUS=A,B] [COPIES="N ..."] lazy_scale.sh BIN DIR
set -e
bin=$1
dir=$2
here=$(dirname "$0")
for n in ${COPIES:-4 16}; do
  for kind in prog distinct; do
    prog=$dir/$kind-$n
    if [ ! -f "$prog" ]; then
      echo "== $prog: not made, passed over"
      continue
    fi
    address=0x$("$bin/nm" "$prog" | awk '$3 == "main" { print $1 }')
    for command in 'info line main' 'break hot_count'; do
      echo "== $kind-$n: $command against llvm-symbolizer --obj=$prog $address"
      taskset -c "${CPUS:-10,11}" python3 "$here/pair_ratio.py" -n "${PAIRS:-11}" -- \
        "$bin/zek" -nx -batch -ex "$command" "$prog" --vs llvm-symbolizer --obj="$prog" "$address"
    done
  done
done
