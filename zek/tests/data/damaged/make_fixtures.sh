#!/bin/sh
# Builds the programs of data/type_units and data/structs with our
# assembler and linker and the LEON3 runtime, and their copies damaged by
# damage_dwarf.py (one per mode, named after it); "indexed" is the structs
# program with its name index, and "indexed-unended" its damaged copy.
set -e
bin=$1
data=$2
rt=$3
rtsrc=$4
for f in type_units/shapes type_units/corner structs/structs structs/names; do
  "$bin/as" -Aleon -o "$(basename $f).o" "$data/$f.s"
done
link() {
  out=$1
  shift
  "$bin/ld" -T "$rtsrc/leon3.ld" -o "$out" "$rt/start.o" "$@" "$rt/libleon3rt.a"
}
link units shapes.o corner.o
link structs structs.o
link names names.o
damage() {
  python3 "$data/damaged/damage_dwarf.py" "$1" "$2" "$2"
}
for mode in tu-offset-zero tu-offset-outside tu-nested-unit parameter-cycle; do
  damage units $mode
done
for mode in cu-nested-unit cu-type-unit-die subrange-self size-reference struct-in-itself \
    type-ref-outside; do
  damage structs $mode
done
for mode in this-not-pointer method-no-this vptr-not-class volatile-cycle; do
  damage names $mode
done
mkdir index
"$bin/zek" -nx -batch -ex "save zek-index index" structs
"$bin/trasp" --add-section .zek_index=index/structs.zek-index structs indexed
python3 "$data/damaged/damage_dwarf.py" indexed indexed-unended abbrev-code-unended
