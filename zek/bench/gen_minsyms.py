#!/usr/bin/env python3
"""Writes SPARC assembly with COUNT functions for the minimal-symbol
benchmark: a third global C names, a third global C++ (mangled) names and a
third file-local, each with a size, and a data word for every tenth.

usage: gen_minsyms.py COUNT > syms.s
"""
import sys

count = int(sys.argv[1])
out = ["\t.text"]
for i in range(count):
    kind = i % 3
    if kind == 0:
        name = "func_%d" % i
    elif kind == 1:
        base = "method_%d" % i
        name = "_ZN5space%d%s%sEii" % (i % 7, len(base), base)
    else:
        name = "local_%d" % i
    if kind != 2:
        out.append("\t.globl %s" % name)
    out += ["\t.type %s,@function" % name, "%s:" % name, "\tretl", "\tnop",
            "\t.size %s, 8" % name]
out.append("\t.data")
for i in range(0, count, 10):
    out += ["\t.globl var_%d" % i, "var_%d:" % i, "\t.word %d" % i]
print("\n".join(out))
