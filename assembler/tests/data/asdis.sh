#!/bin/sh
# Assembles one instruction line and disassembles it with its relocations.
# usage: asdis.sh BIN TEXT [as options...]
bin=$1; text=$2; shift 2
printf '\t%s\n' "$text" > dis.s
"$bin/as" "$@" -o dis.o dis.s || exit $?
exec "$bin/vexil" -d -r dis.o
