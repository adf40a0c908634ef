#!/bin/sh
# Stands in for clang, saying in starts.log (in the current folder) that it
# was started and whether to compile (-S) or for anything else, then runs
# the real clang from PATH.
kind=other
for a in "$@"; do [ "$a" = -S ] && kind=compile; done
echo "$kind" >> starts.log
exec clang "$@"
