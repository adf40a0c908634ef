#!/usr/bin/env python3
"""The register of hooks and stand-ins (scripts/hooks.txt).

A hook is a place where a lower floor of the debugger asks a higher one
through an installed interface; a stand-in answers for a module that a
later change brings.  Each has a row in the register:

    FILE | what it stands for | REPLACED BY | proving test

REPLACED BY is `hook` for a lasting hook (the higher floor, or a test,
installs the answer), or `[issue] PATH` for a stand-in: PATH is the module
that replaces it.  The check fails
  - on a stand-in whose replacing module exists while the stand-in's file is
    still there (retire it, and strike the row), or whose replacing module
    lies in a folder the tree does not have;
  - on a row whose file is gone (strike it);
  - on a proving test named by its path (zek/tests/x.cc, tests/y.cases)
    that the tree does not have: a test moved or renamed leaves the row
    proving nothing;
  - on a file of zek whose name says "seam" (the old word for a hook) or
    "pending", or whose comments say "seam", "stand-in", "not built" or "not (something) yet", without
    a row.

Usage: check_hooks.py [ROOT]
Prints one line per problem, then the number of rows, and exits 1 on any.
"""

import os
import re
import sys

REGISTER = os.path.join('scripts', 'hooks.txt')
SCANNED = ('zek', 'zeksupport')
SKIPPED = {'tests', 'bench', 'fuzz', 'data'}
NAME_WORDS = re.compile(r'seam|pending', re.I)
COMMENT = re.compile(r'//([^\n]*)|/\*(.*?)\*/', re.S)
COMMENT_WORDS = re.compile(r'\bseams?\b|\bstand-ins?\b|\bnot built\b(?! in)|'
                           r'\b(?:not|no)\b(?:\s+[\w-]+){0,4}?\s+yet\b', re.I)
REPLACEMENT = re.compile(r'^\[[^\]]+\]\s+(\S+)$')
# A path among a row's tests: a folder and a file name with its suffix;
# remarks in parentheses are not read.
TEST_PATH = re.compile(r'^[\w.-]+(?:/[\w.-]+)+\.\w+$')
REMARK = re.compile(r'\([^)]*\)')


def rows(root):
    """(line number, file, stands for, replaced by, test) for each row."""
    found = []
    with open(os.path.join(root, REGISTER), encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith('#'):
                continue
            fields = [field.strip() for field in line.split('|')]
            if len(fields) != 4 or not all(fields):
                found.append((number, None, line, None, None))
                continue
            found.append((number,) + tuple(fields))
    return found


def flagged_files(root):
    """zek files that name or describe a seam or stand-in."""
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in SKIPPED)
            for name in sorted(files):
                if not name.endswith(('.cc', '.h')):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')
                if NAME_WORDS.search(name):
                    yield path
                    continue
                with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                    text = f.read()
                if any(COMMENT_WORDS.search(m.group(1) or m.group(2) or '')
                       for m in COMMENT.finditer(text)):
                    yield path


def problems(root):
    out = []
    table = rows(root)
    registered = set()
    for number, path, stands_for, replaced_by, tests in table:
        if path is None:
            out.append('%s:%d: a row is FILE | stands for | REPLACED BY | test' % (REGISTER, number))
            continue
        registered.add(path)
        for word in REMARK.sub(' ', tests).replace(',', ' ').split():
            if TEST_PATH.match(word) and not os.path.exists(os.path.join(root, word)):
                out.append('%s:%d: the test %s is not in the tree' % (REGISTER, number, word))
        if not os.path.exists(os.path.join(root, path)):
            out.append('%s:%d: %s is gone: strike the row' % (REGISTER, number, path))
            continue
        if replaced_by == 'hook':
            continue
        match = REPLACEMENT.match(replaced_by)
        if not match:
            out.append('%s:%d: REPLACED BY is "hook" or "[issue] PATH"' % (REGISTER, number))
        elif os.path.exists(os.path.join(root, match.group(1))):
            out.append('%s:%d: %s exists: retire %s (%s)' %
                       (REGISTER, number, match.group(1), path, stands_for))
        elif not os.path.isdir(os.path.join(root, os.path.dirname(match.group(1)))):
            # A module in a folder the tree does not have never comes: the
            # row would stand for ever.
            out.append('%s:%d: %s lies in no folder of the tree: name where the module '
                       'will be, or make the row a hook' % (REGISTER, number, match.group(1)))
    stems = {os.path.splitext(p)[0] for p in registered if p.endswith('.h')}
    for path in flagged_files(root):
        if path not in registered and os.path.splitext(path)[0] not in stems:
            out.append('%s: names or describes a seam or stand-in without a row in %s' %
                       (path, REGISTER))
    return out, len(table)


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else
                           os.path.join(os.path.dirname(__file__), '..'))
    found, count = problems(root)
    for line in found:
        print(line)
    print('hooks: %d row%s' % (count, '' if count == 1 else 's'))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
