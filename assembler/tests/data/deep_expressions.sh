#!/bin/sh
# Writes one deeply nested expression or equate chain, in a folder of its
# own, and assembles it; past the nesting bounds the assembler must refuse
# cleanly and leave no object.
# usage: deep_expressions.sh BIN KIND COUNT
#   parens: COUNT parentheses around 1; unary: COUNT minus signs before 1;
#   chain:  COUNT equates, each the one before plus 1, from an undefined u.
dir=$(mktemp -d "${TMPDIR:-/tmp}/deepexpr.XXXXXX") || exit 2
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 2
awk -v kind="$2" -v n="$3" 'BEGIN {
  print ".data"
  if (kind == "parens") {
    s = ""; for (i = 0; i < n; i++) s = s "("; s = s "1"
    for (i = 0; i < n; i++) s = s ")"; print ".word " s
  } else if (kind == "unary") {
    s = ""; for (i = 0; i < n; i++) s = s "-"; print ".word " s "1"
  } else {
    print ".set a0, u"
    for (i = 1; i < n; i++) printf ".set a%d, a%d+1\n", i, i - 1
    printf ".word a%d\n", n - 1
  } }' > deep.s
"$1/as" -o deep.o deep.s
s=$?
test $s -ne 0 && test -e deep.o && echo deep.o left behind
exit $s
