#!/usr/bin/env python3
"""Feeds the demangling filter one word longer than its word buffer.

The word is 32767 letters followed by a mangled name: the filter must cut
the first word after 32766 letters, copy the next letter, and demangle what
follows as a word of its own.  Prints a short summary of the output.
"""
import subprocess
import sys

out = subprocess.run([sys.argv[1]], input=b"a" * 32767 + b"_Z3fooi\n",
                     capture_output=True, check=True).stdout.decode()
letters = len(out) - len(out.lstrip("a"))
print(letters, "letters, then", out[letters:].rstrip("\n"))
