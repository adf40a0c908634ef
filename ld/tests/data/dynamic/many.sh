#!/bin/sh
# Writes a library source with 40 global functions f0 ... f39, enough for
# the 37-bucket row of the .hash bucket table.
printf '\t.text\n\t.p2align 2\n'
i=0
while [ $i -lt 40 ]; do
  printf '\t.globl\tf%d\n\t.type\tf%d,@function\nf%d:\n\tretl\n\tnop\n\t.size\tf%d, 8\n' $i $i $i $i
  i=$((i + 1))
done
