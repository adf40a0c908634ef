#!/usr/bin/env python3
"""Writes the C sources of the symbol-loading benchmark into DIR: FILES
files (30 by default), each with its own structures, enumerations,
typedefs, globals and functions with parameters, locals and nested
blocks, all sharing one small header.  Built with the clang command of
the fixtures and our as and ld, they give about 1.5 MB of DWARF.  With
BIG-MEMBERS, the first file also defines "struct zz_big" of that many
members of the shared and the file's own types.  With PREFIX, every
name the program defines (main and the shared header's too) starts with
it: a copy of the program whose names are its own.

usage: gen_symbols_program.py DIR [FILES] [FUNCTIONS-PER-FILE] [BIG-MEMBERS] [PREFIX]
"""
import os
import re
import sys

out_dir = sys.argv[1]
files = int(sys.argv[2]) if len(sys.argv) > 2 else 30
per_file = int(sys.argv[3]) if len(sys.argv) > 3 else 120
big_members = int(sys.argv[4]) if len(sys.argv) > 4 else 0
prefix = sys.argv[5] if len(sys.argv) > 5 else ""
os.makedirs(out_dir, exist_ok=True)

# The program's own names; members, parameters and locals stay as they are.
defined = re.compile(r"\b(unit\d+_entry|rec\d+_\d+(?:_t)?|state\d+_\d+|S\d+_\d+_(?:IDLE|BUSY|DONE)"
                     r"|g\d+_\d+|table\d+_\d+|f\d+_\d+|hot_count|main|list|shared_point|size_type"
                     r"|zz_big(?:_var)?)\b")


def write(name, lines):
    text = "\n".join(lines) + "\n"
    if prefix:
        text = defined.sub(lambda m: prefix + m.group(1), text)
    with open(os.path.join(out_dir, name), "w") as f:
        f.write(text)

header = ["/* Shared declarations of the symbol-loading benchmark. */",
          "typedef unsigned long size_type;",
          "struct list { struct list *next; int value; };",
          "struct shared_point { int x, y; double weight; };"]
for f in range(files):
    header.append("int unit%d_entry(int seed);" % f)
# Compiled as C++ (freestanding), main keeps the name the start-up code calls.
header += ["#ifdef __cplusplus", 'extern "C" int main(void);', "#endif"]
write("common.h", header)

for f in range(files):
    lines = ['#include "common.h"']
    for k in range(6):
        lines += ["struct rec%d_%d {" % (f, k),
                  "  int id; char name[%d]; struct list *items;" % (8 + k),
                  "  struct shared_point where; unsigned flags : %d;" % (k + 1),
                  "  union { long l; float fl; } u;",
                  "};",
                  "enum state%d_%d { S%d_%d_IDLE, S%d_%d_BUSY, S%d_%d_DONE };" % ((f, k) * 4),
                  "typedef struct rec%d_%d rec%d_%d_t;" % (f, k, f, k)]
    for g in range(10):
        lines.append("int g%d_%d = %d;" % (f, g, g))
        lines.append("static struct rec%d_%d table%d_%d[%d];" % (f, g % 6, f, g, g + 2))
    for n in range(per_file):
        k = n % 6
        name = "f%d_%d" % (f, n)
        storage = "static " if n % 3 == 0 else ""
        lines += ["%sint %s(rec%d_%d_t *r, int count, size_type limit) {" % (storage, name, f, k),
                  "  int total = 0; enum state%d_%d st = S%d_%d_IDLE;" % (f, k, f, k),
                  "  for (int i = 0; i < count; ++i) {",
                  "    struct shared_point p = {i, count, 1.5};",
                  "    if (r && (size_type)i < limit) { int local%d = r->id + p.x; total += local%d; }" % (n, n),
                  "    st = S%d_%d_BUSY;" % (f, k),
                  "  }",
                  "  return total + (int)st + g%d_%d + table%d_%d[0].id;" % (f, n % 10, f, n % 10),
                  "}"]
    lines += ["int unit%d_entry(int seed) {" % f,
              "  static rec%d_0_t r;" % f,
              "  int sum = seed;"]
    for n in range(per_file):
        lines.append("  sum += f%d_%d((rec%d_%d_t *)&r, sum & 7, 100);" % (f, n, f, n % 6))
    lines += ["  return sum;", "}"]
    if f == 0 and big_members:
        kinds = ["int", "size_type", "struct list *", "struct shared_point", "unsigned char",
                 "rec0_%d_t *", "enum state0_%d", "double", "char", "long long"]
        lines.append("struct zz_big {")
        for m in range(big_members):
            kind = kinds[m % len(kinds)]
            if "%d" in kind:
                kind = kind % (m % 6)
            lines.append("  %s m%d%s;" % (kind, m, "[8]" if kind == "char" else ""))
        lines += ["};", "struct zz_big zz_big_var;"]
    if f == 0:
        lines += ["int hot_count(int n) {", "  int c = 0;",
                  "  for (int i = 0; i < n; ++i) c += i & 3;", "  return c;", "}"]
        lines += ["int main(void) {", "  int s = hot_count(10);"]
        lines += ["  s += unit%d_entry(s);" % i for i in range(files)]
        lines += ["  return s;", "}"]
    write("unit%d.c" % f, lines)
