#!/bin/sh
# Shows a file's units with the displayer and with the dumper, and compares
# the bodies: the dumper's output opens with a blank line, the file-format
# line and another blank line, which the displayer does not print.
#   same_dwarf_body.sh @BIN@ INPUT
bin=$1 input=$2
"$bin/quarn" --debug-dump=info "$input" > from-quarn.txt || exit 1
"$bin/vexil" -Wi "$input" | tail -n +4 > from-vexil.txt || exit 1
if cmp -s from-quarn.txt from-vexil.txt && test -s from-quarn.txt; then
  echo "same DWARF body: $(wc -l < from-quarn.txt) lines"
else
  diff from-quarn.txt from-vexil.txt
  exit 1
fi
