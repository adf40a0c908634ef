#!/bin/sh
# Assembles one source file (copied to input.s so that messages name it
# alike everywhere) with the given assembler options and shows the object
# with quarn.  The assembler's messages come first; the status is the
# assembler's, or quarn's when that fails.
# usage: elfdir.sh BIN 'AS-OPTIONS' FILE.s QUARN-OPTION...
bin=$1 options=$2 source=$3
shift 3
cp "$source" input.s || exit 2
# shellcheck disable=SC2086
"$bin/as" $options -o elfdir.o input.s
status=$?
test -e elfdir.o || exit $status
"$bin/quarn" "$@" elfdir.o || exit $?
exit $status
