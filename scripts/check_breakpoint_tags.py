#!/usr/bin/env python3
"""A breakpoint's kind is its only tag outside the kinds themselves.

What a breakpoint is (a hardware breakpoint, a watchpoint scope, a
catchpoint...) is asked of its kind or of one of the named questions the
kinds' file answers (zek/breakpoint/breakpoint_kinds.cc), not read from its
type field.  The check fails on a line of zek's code that compares a type
with a breakpoint type (`type == bp_...`, `type != bp_...`, asserts' texts
included) or switches on a type over breakpoint types (`switch (b->type)`
with `case bp_...` labels), unless it lies in the kinds' file or in a
member function or the class body of a kind (a definition `NAME_kind::`
or `breakpoint_ops::`, a `struct NAME_kind`).
Location types (bp_loc_...) are not breakpoint types.  Tests are not read
(the sources are those the hooks check reads).

Usage: check_breakpoint_tags.py [ROOT]
Prints one line per problem, then the number of files read, and exits 1 on
any problem.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_hooks import zek_sources  # noqa: E402

KINDS_FILE = 'zek/breakpoint/breakpoint_kinds.cc'
TAG_TEST = re.compile(r'\btype\s*[!=]=\s*bp_(?!loc_)\w')
SWITCH = re.compile(r'\bswitch\s*\(\s*[\w.>\-]*\btype\s*\)')
CASE = re.compile(r'\bcase\s+bp_(?!loc_)\w')
# A definition starts at the first column with a name and an opening
# parenthesis, or is a class's; a kind's member names its class, and a
# kind's class body is the kind's.
DEFINITION = re.compile(r'^[A-Za-z_][^;]*\(|^(?:struct|class)\s+\w')
KIND_MEMBER = re.compile(r'\b\w+_kind::|\bbreakpoint_ops::|^(?:struct|class)\s+\w+_kind\b|'
                         r'^(?:struct|class)\s+breakpoint_ops\b')
# How far after a switch its first case label may lie.
CASE_WINDOW = 4


def file_problems(rel, lines):
    if rel == KINDS_FILE:
        return []
    found = []
    in_kind = False
    for i, line in enumerate(lines):
        if DEFINITION.match(line):
            in_kind = bool(KIND_MEMBER.search(line))
        if in_kind:
            continue
        if TAG_TEST.search(line):
            found.append('%s:%d: a breakpoint type tested outside the kinds: %s'
                         % (rel, i + 1, line.strip()))
        elif SWITCH.search(line) and any(CASE.search(l)
                                         for l in lines[i + 1:i + 1 + CASE_WINDOW]):
            found.append('%s:%d: a switch over breakpoint types outside the kinds: %s'
                         % (rel, i + 1, line.strip()))
    return found


def problems(root):
    found = []
    count = 0
    for path, text in zek_sources(root):
        count += 1
        found += file_problems(path, text.split('\n'))
    return found, count


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    found, count = problems(root)
    for line in found:
        print(line)
    print('%d files read, %d breakpoint type tests outside the kinds' % (count, len(found)))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
