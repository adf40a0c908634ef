#!/bin/sh
# Compiles with a response file holding one 200 KiB argument (a macro whose
# string is 204,800 x's), longer than any one word a command line carries;
# the compilation checks that the string arrived whole.
# usage: long_argument.sh BIN
x=$(head -c 204800 /dev/zero | tr '\0' x)
printf -- '-DBIG=\\"%s\\"\n' "$x" > big.rsp
printf '_Static_assert(sizeof BIG == 204801, "the argument arrived whole");\n' > big.c
"$1/ocra" -c @big.rsp big.c -o big.o || exit $?
test -s big.o && echo compiled
