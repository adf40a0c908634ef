#!/bin/sh
# Runs a command with host addresses (long, not zero-padded, and the reader
# function a dump names, whose address depends on the debugger's own
# layout) and the case's own folder masked in its standard output, so dumps
# that print record addresses compare from run to run.
set -e
"$@" > masked.tmp
sed "s/0x[1-9a-f][0-9a-f]\{8,\}/HOST/g; s/by function at 0x[0-9a-f]*/by function at HOST/; s#$PWD#WORK#g" masked.tmp
rm -f masked.tmp
