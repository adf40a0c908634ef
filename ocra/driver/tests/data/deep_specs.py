#!/usr/bin/env python3
"""Writes a specs file whose lib spec nests DEPTH braces "%{g:" around one
library word:   deep_specs.py DEPTH FILE"""
import sys

depth, name = int(sys.argv[1]), sys.argv[2]
with open(name, "w") as f:
    f.write("*lib:\n" + "%{g:" * depth + "-ldeep" + "}" * depth + "\n\n")
