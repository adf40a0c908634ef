#!/bin/sh
# Runs a command with its messages on standard output, the build tree's
# folders before lib/ocra/ written "LIB/" and the target's include folder
# "TARGET/include/"; keeps its exit status.
# usage: lib_relative.sh COMMAND...
out=$("$@" 2>&1)
s=$?
printf '%s\n' "$out" | sed -e 's,/[^ "]*/lib/ocra/,LIB/,g' -e 's,/[^ "]*/sparc-rtems4.11/include/,TARGET/include/,g'
exit $s
