#!/bin/sh
# Runs the stand-in compiler proper with the fake clang beside this script.
# usage: kessa.sh BIN PROG ARGS...  (PROG: kessa or kessaplus)
bin=$1 prog=$2
shift 2
KESSA_CLANG="$(cd "$(dirname "$0")" && pwd)/fake_clang.sh" exec "$bin/$prog" "$@"
