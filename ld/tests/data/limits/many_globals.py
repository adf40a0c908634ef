#!/usr/bin/env python3
"""Writes the assembly text of one object of N global data symbols.

usage: many_globals.py N OUT [weak]

Each symbol is a word in .data named sym<k>_global_name; with "weak" the
same names are weak definitions, which a second object's strong ones
override.
"""
import sys


def main():
    count, out = int(sys.argv[1]), sys.argv[2]
    binding = ".weak" if sys.argv[3:] == ["weak"] else ".globl"
    text = ["\t.data\n"]
    for k in range(count):
        name = f"sym{k}_global_name"
        text.append(f"\t{binding}\t{name}\n{name}:\n\t.word\t{k}\n")
    with open(out, "w", encoding="ascii") as f:
        f.write("".join(text))


if __name__ == "__main__":
    main()
