#!/bin/sh
# Assembles one source file, copied to input.s so that messages name it
# alike everywhere, with the given assembler options, and shows the object
# debug.o with vexil.  The assembler's messages come first; the status is
# the assembler's, or vexil's when that fails.
# usage: asshow.sh BIN 'AS-OPTIONS' FILE.s VEXIL-OPTION...
bin=$1 options=$2 source=$3
shift 3
cp "$source" input.s || exit 2
# shellcheck disable=SC2086
"$bin/as" $options -o debug.o input.s
status=$?
test -e debug.o || exit $status
"$bin/vexil" "$@" debug.o || exit $?
exit $status
