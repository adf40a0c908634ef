#!/usr/bin/env python3
"""Writes a C file that invokes a one-parameter macro nested DEPTH deep
around a single lexeme:  nested_calls.py DEPTH FILE"""
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    depth = int(sys.argv[1])
    with open(sys.argv[2], "w") as out:
        out.write("#define f(x) x\n")
        out.write("f(" * depth + "1" + ")" * depth + "\n")


if __name__ == "__main__":
    main()
