#!/usr/bin/env python3
"""Writes a file for -specs= whose lib rule nests DEPTH braces "%{g:" around one
library word:   nested_lib_braces.py DEPTH FILE"""
import sys

depth, name = int(sys.argv[1]), sys.argv[2]
with open(name, "w") as f:
    f.write("*lib:\n" + "%{g:" * depth + "-ldeep" + "}" * depth + "\n\n")
