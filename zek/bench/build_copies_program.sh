#!/bin/sh
# Builds the lazy start's programs at scale into DIR: the objects of the
# symbol-loading program (build_symbols_program.sh, in DIR/one: FILES
# files, 430 by default, 9.5 MB of .debug_info) linked N times for each N
# of COPIES ("4 16" by default) into DIR/prog-N, every copy but the first
# with each global symbol renamed to cK_NAME.  The symbol table then names
# each function once per copy, the debugging information N times under its
# own name: "main" and "hot_count" have N definitions in DWARF.  With
# NAMES=distinct the copies are compiled again from sources whose every
# name starts with cK_ (in DWARF too) and linked into DIR/distinct-N:
# "main" and "hot_count" are then defined once.
# usage: [FILES=N] [JOBS=N] [COPIES="N ..."] [NAMES=distinct] build_copies_program.sh BIN RUNTIME-BUILD RUNTIME-SOURCE DIR
set -e
bin=$1
dir=$4
FILES=${FILES:-430} "$(dirname "$0")/build_symbols_program.sh" "$1" "$2" "$3" "$dir/one"
objects=$(ls "$dir"/one/src/unit*.o)
"$bin/nm" -g --defined-only $objects | awk 'NF == 3 { print $3 }' | sort -u > "$dir/globals"
most=1
for n in ${COPIES:-4 16}; do
  if [ "$n" -gt "$most" ]; then most=$n; fi
done
k=1
while [ "$k" -lt "$most" ]; do
  if [ "${NAMES:-}" = distinct ]; then
    FILES=${FILES:-430} PREFIX=c${k}_ "$(dirname "$0")/build_symbols_program.sh" "$1" "$2" "$3" "$dir/d$k"
    k=$((k + 1))
    continue
  fi
  mkdir -p "$dir/c$k"
  for o in $objects; do
    # Each object's own globals and those it refers to, not the runtime's.
    "$bin/nm" -g "$o" | awk -v k="$k" 'NR == FNR { g[$1] = 1; next }
      ($NF in g) { print $NF, "c" k "_" $NF }' "$dir/globals" - > "$dir/c$k/renames"
    "$bin/trasp" --redefine-syms="$dir/c$k/renames" "$o" "$dir/c$k/$(basename "$o")"
  done
  k=$((k + 1))
done
for n in ${COPIES:-4 16}; do
  copied=""
  k=1
  while [ "$k" -lt "$n" ]; do
    if [ "${NAMES:-}" = distinct ]; then
      copied="$copied $(ls "$dir/d$k"/src/unit*.o)"
    else
      copied="$copied $(ls "$dir/c$k"/unit*.o)"
    fi
    k=$((k + 1))
  done
  out=prog-$n
  if [ "${NAMES:-}" = distinct ]; then out=distinct-$n; fi
  # Past the board's default RAM: the copies' code and data need more.
  "$bin/ld" -T "$3/leon3.ld" --defsym=__ram_size=0x20000000 -o "$dir/$out" \
    "$2/start.o" $objects $copied "$2/libleon3rt.a"
done
