#!/bin/sh
# Name, type, address and size of the sections of $2 that take memory (the
# rows of quarn -S with the A flag); $1 is the folder of the built programs.
"$1/quarn" -S "$2" | sed -n 's/^ *\[ *[0-9]*\] //p' | awk '$7 ~ /A/ {print $1, $2, $3, $5}'
