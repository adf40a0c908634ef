#!/usr/bin/env python3
# Writes assembly for a relocatable object of COUNT one-instruction text
# sections, f<N> in section N: past 65,280 sections the ELF file takes
# extended section indices.  Only the functions NAMED get a symbol.
# usage: many_sections.py COUNT OUT.s NAME...
import sys

count, out, named = int(sys.argv[1]), sys.argv[2], set(sys.argv[3:])
lines = []
for i in range(count):
    name = "f%d" % i
    lines.append('\t.section .text.%s,"ax",@progbits\n' % name)
    if name in named:
        lines.append("\t.globl %s\n\t.type %s,#function\n%s:\n" % (name, name, name))
    lines.append("\tnop\n")
with open(out, "w") as f:
    f.write("".join(lines))
