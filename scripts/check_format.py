#!/usr/bin/env python3
"""Checks that every C++ source of the tree follows .clang-format.

Usage: check_format.py CLANG_FORMAT [ROOT]
Prints the files that clang-format would change and exits 1 when there is
any.  Test inputs under data/ folders are left as they were written.
"""

import os
import subprocess
import sys

SKIPPED_DIRS = {'.git', 'build', 'stage', 'data'}
SUFFIXES = ('.cc', '.h')


def sources(root):
    for top, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS)
        for name in sorted(files):
            if name.endswith(SUFFIXES):
                yield os.path.join(top, name)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    clang_format = sys.argv[1]
    root = sys.argv[2] if len(sys.argv) > 2 else os.getcwd()
    files = list(sources(root))
    bad = []
    for i in range(0, len(files), 200):
        batch = files[i:i + 200]
        r = subprocess.run([clang_format, '--dry-run', '--Werror', *batch],
                           capture_output=True, text=True)
        if r.returncode != 0:
            bad.extend(f for f in batch
                       if subprocess.run([clang_format, '--dry-run', '--Werror', f],
                                         capture_output=True).returncode != 0)
    for f in bad:
        print(f'{os.path.relpath(f, root)}: not in the tree\'s layout (run clang-format -i on it)')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
