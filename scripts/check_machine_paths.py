#!/usr/bin/env python3
"""No tracked file names a folder of the machine it was made on.

A fixture that records where it was made (a compilation folder in its
debugging information, a path in an expected output) passes only where that
folder exists.  Every tracked file, text or binary, is searched for absolute
paths; a path is of this machine when it lies in the source tree, in a build
folder given on the command line or in the home folder, or when its first
two components name a folder that exists here under a root where work trees
and build folders live (/work, /home, /tmp, ...).  Made-up paths (an a.c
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

# Where work trees, clones, build folders and home folders live.
WORK_ROOTS = ('/work', '/home', '/root', '/tmp', '/var/tmp', '/srv', '/mnt', '/scratch')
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
    """The folders whose every path is this machine's."""
    prefixes = set()
    for d in [root] + build_dirs:
        for form in (os.path.abspath(d), os.path.realpath(d)):
            if form != '/':
                prefixes.add(form.rstrip('/'))
    home = os.environ.get('HOME', '')
    if home and os.path.isabs(home) and os.path.realpath(home) != '/':
        prefixes.add(home.rstrip('/'))
    return sorted(prefixes)


def machine_path(path, prefixes, roots):
    """Whether PATH (text) names a folder of this machine."""
    for p in prefixes:
        if path == p or path.startswith(p + '/'):
            return True
    parts = path.split('/')
    if len(parts) < 3 or '/' + parts[1] not in roots:
        return False
    return parts[2] not in ('', '.', '..') and os.path.isdir('/' + parts[1] + '/' + parts[2])


def check(root, build_dirs):
    prefixes = own_prefixes(root, build_dirs)
    roots = set(WORK_ROOTS)
    temp = os.path.realpath(tempfile.gettempdir())
    if temp.count('/') == 1:
        roots.add(temp)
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
