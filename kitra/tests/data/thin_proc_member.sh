#!/bin/bash
# Runs quarn on a thin archive, made by our ar, whose first member is then
# replaced by a link to /proc/self/mem: a file that opens but whose first
# read fails.  That member fails; the next one is still shown.
#   thin_proc_member.sh @BIN@ OPTION...
bin=$1
shift
rm -rf thin-proc && mkdir thin-proc && cd thin-proc || exit 99
cp ../hello.o mem.o && cp ../hello.o hello.o || exit 99
"$bin/ar" rcT thin.a mem.o hello.o || exit 99
ln -sf /proc/self/mem mem.o || exit 99
# Under its plain name, so that messages begin "quarn:".
timeout 300 bash -c 'exec -a "$0" "$@"' quarn "$bin/quarn" "$@" thin.a
echo "status $?"
