#!/bin/sh
# Runs a command with its messages on standard output and the build tree's
# folders before lib/ocra/ written "LIB/"; keeps its exit status.
# usage: lib_relative.sh COMMAND...
out=$("$@" 2>&1)
s=$?
printf '%s\n' "$out" | sed 's,/[^ "]*/lib/ocra/,LIB/,g'
exit $s
