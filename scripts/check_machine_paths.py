#!/usr/bin/env python3
"""No tracked file names a folder of the machine it was made on.

A fixture that records where it was made (a compilation folder in its
debugging information, a path in an expected output) passes only where that
folder exists.  Every tracked file, text or binary, is searched for absolute
paths; a path is of this machine when it lies in the source tree, in a build
folder given on the command line or in the home folder, or when it names a
folder that exists here under a root where work trees and build folders
live (/work/NAME, /home/NAME, /tmp/NAME/NAME, ...).  Made-up paths (an a.c
under a folder this machine does not have) and the system's own folders
(/usr, /etc, ...) pass.  Notes (Markdown files other than READMEs) are not
searched: they record measurements made somewhere.

Usage: check_machine_paths.py ROOT [BUILD_DIR...]
Prints one line per file and path, then the number of files searched, and
exits 1 on any.
"""

import os
import re
import subprocess
import sys
import tempfile

# Where work trees, clones, build folders and home folders live, and how
# many folders below the root must exist for a path to be this machine's:
# temporary roots hold many short-lived names that tests make up too.
WORK_ROOTS = {'/work': 1, '/home': 1, '/root': 1, '/srv': 1, '/mnt': 1, '/scratch': 1,
              '/tmp': 2, '/var/tmp': 2}
PATH = re.compile(rb'(?<![A-Za-z0-9_.~+-])(?:/[A-Za-z0-9_.+-]+)+')


def tracked_files(root):
    """The tracked files of ROOT, or every file when it is not a checkout."""
    try:
        out = subprocess.run(['git', '-C', root, 'ls-files', '-z'], check=True,
                             capture_output=True).stdout
        return [name for name in out.decode('utf-8', 'surrogateescape').split('\0') if name]
    except (OSError, subprocess.CalledProcessError):
        names = []
        for top, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if d != '.git']
            names += [os.path.relpath(os.path.join(top, f), root) for f in files]
        return sorted(names)


def is_note(name):
    base = os.path.basename(name)
    return base.endswith('.md') and not base.upper().startswith('README')


def own_prefixes(root, build_dirs):
    """The folders whose every path is this machine's: the tree and the
    build folders themselves and what is in them, and what is in the home
    folder (a bare "/root" or "/home/me" names no file)."""
    prefixes = {}
    for d in [root] + build_dirs:
        for form in (os.path.abspath(d), os.path.realpath(d)):
            if form != '/':
                prefixes[form.rstrip('/')] = True
    home = os.environ.get('HOME', '')
    if home and os.path.isabs(home) and os.path.realpath(home) != '/':
        prefixes.setdefault(home.rstrip('/'), False)
    return prefixes


def machine_path(path, prefixes, roots):
    """Whether PATH (text) names a folder of this machine."""
    for p, itself in prefixes.items():
        if (itself and path == p) or path.startswith(p + '/'):
            return True
    parts = path.split('/')
    depth = roots.get('/' + parts[1], 0) if len(parts) > 1 else 0
    if not depth or len(parts) < 2 + depth:
        return False
    below = parts[2:2 + depth]
    return all(b not in ('', '.', '..') for b in below) and os.path.isdir('/'.join(parts[:2 + depth]))


def check(root, build_dirs):
    prefixes = own_prefixes(root, build_dirs)
    roots = dict(WORK_ROOTS)
    temp = os.path.realpath(tempfile.gettempdir())
    if temp.count('/') == 1:
        roots.setdefault(temp, 2)
    problems = []
    names = [n for n in tracked_files(root) if not is_note(n)]
    for name in names:
        full = os.path.join(root, name)
        if not os.path.isfile(full) or os.path.islink(full):
            continue
        with open(full, 'rb') as f:
            data = f.read()
        seen = set()
        for m in PATH.finditer(data):
            path = m.group(0).decode('latin-1')
            if path not in seen and machine_path(path, prefixes, roots):
                seen.add(path)
                problems.append('%s: names a folder of this machine: %s' % (name, path))
    return problems, len(names)


def main(argv):
    if len(argv) < 2:
        sys.stderr.write('usage: check_machine_paths.py ROOT [BUILD_DIR...]\n')
        return 2
    problems, count = check(argv[1], argv[2:])
    for p in problems:
        print(p)
    print('%d files searched, %d machine paths' % (count, len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
