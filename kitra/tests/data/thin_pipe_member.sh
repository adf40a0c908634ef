#!/bin/bash
# Runs a tool on a thin archive whose one member names a named pipe: the
# member must be refused, not opened (an open waits for a writer forever).
#   thin_pipe_member.sh @BIN@ TOOL OPTION...
bin=$1 tool=$2
shift 2
rm -rf thin-pipe && mkdir thin-pipe && cd thin-pipe || exit 99
mkfifo pipe.o || exit 99
printf '!<thin>\n//                                              8         `\npipe.o/\n/0              0           0     0     644     100       `\n' > pipe.a
# Under its plain name, so that messages begin "TOOL:".
timeout 300 bash -c 'exec -a "$0" "$@"' "$tool" "$bin/$tool" "$@" pipe.a
echo "status $?"
