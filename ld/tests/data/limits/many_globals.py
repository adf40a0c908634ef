#!/usr/bin/env python3
"""Writes the assembly text of one object of N global data symbols.

usage: many_globals.py N OUT [weak|short]
       many_globals.py N OUT refs TARGETS

Each symbol is a word in .data named sym<k>_global_name; with "weak" the
same names are weak definitions, which a second object's strong ones
override; with "short" they are named s<k> (seven digits).  With "refs"
the object instead holds N words in .text, after the global refs_start,
each a reference to one of the first TARGETS short names, spread over
them.
"""
import sys


def main():
    count, out = int(sys.argv[1]), sys.argv[2]
    if sys.argv[3:4] == ["refs"]:
        targets = int(sys.argv[4])
        text = ["\t.text\n\t.globl\trefs_start\nrefs_start:\n"]
        for k in range(count):
            text.append(f"\t.word\ts{k * 7919 % targets:07d}\n")
        with open(out, "w", encoding="ascii") as f:
            f.write("".join(text))
        return
    binding = ".weak" if sys.argv[3:] == ["weak"] else ".globl"
    short = sys.argv[3:] == ["short"]
    text = ["\t.data\n"]
    for k in range(count):
        name = f"s{k:07d}" if short else f"sym{k}_global_name"
        text.append(f"\t{binding}\t{name}\n{name}:\n\t.word\t{k}\n")
    with open(out, "w", encoding="ascii") as f:
        f.write("".join(text))


if __name__ == "__main__":
    main()
