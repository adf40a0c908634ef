#!/bin/sh
# Writes one deeply nested expression or equate chain, in a folder of its
# own, and assembles it; past the nesting bounds the assembler must refuse
# cleanly and leave no object.
# usage: deep_expressions.sh BIN KIND COUNT
#   parens: COUNT parentheses around 1; unary: COUNT minus signs before 1;
#   chain:  COUNT equates, each the one before plus 1, from an undefined u;
#           assembled, the word's relocation is printed.
#   rchain: the same equates written last first, so that resolving the
#           first one written walks the whole chain.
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
  } else if (kind == "rchain") {
    for (i = n - 1; i > 0; i--) printf ".set a%d, a%d+1\n", i, i - 1
    print ".set a0, u"
    printf ".word a%d\n", n - 1
  } else {
    print ".set a0, u"
    for (i = 1; i < n; i++) printf ".set a%d, a%d+1\n", i, i - 1
    printf ".word a%d\n", n - 1
  } }' > deep.s
"$1/as" -o deep.o deep.s
s=$?
if [ $s -eq 0 ] && [ "$2" = chain ]; then
  "$1/vexil" -r deep.o > relocs.txt || exit 2
  grep R_SPARC relocs.txt
fi
test $s -ne 0 && test -e deep.o && echo deep.o left behind
exit $s
