#!/bin/sh
# Name, type and address of every section of $2 (the rows of quarn -S);
# $1 is the folder of the built programs.
"$1/quarn" -S "$2" | sed -n 's/^ *\[ *[0-9]*\] //p' | awk '{print $1, $2, $3}'
