#!/bin/sh
# Changes the type of a copy of an object with the built pravo and lists the
# bytes that differ (cmp -l: 1-based position, old and new value in octal).
#   pravo_one_byte.sh @BIN@ INPUT
bin=$1 input=$2
cp "$input" one-byte.o || exit 99
"$bin/pravo" --output-type exec one-byte.o || exit 1
cmp -l "$input" one-byte.o > differences
status=$?
sed 's/^ *//' differences
echo "cmp status $status"
