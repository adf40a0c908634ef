#!/usr/bin/env python3
"""A breakpoint's kind is its only tag outside the kinds themselves.

What a breakpoint is (a hardware breakpoint, a watchpoint scope, a
catchpoint...) is asked of its kind, of its type's row
(zek/breakpoint/breakpoint_types.def) or of one of the named questions the
kinds' file answers (zek/breakpoint/breakpoint_kinds.cc), not read from its
type field.  The check fails on a line of zek's code that
- compares a type with a breakpoint type (`type == bp_...`, `type != bp_...`,
  either way round, asserts' texts included), unless it lies in the kinds'
  file or in a member function or the class body of a kind (a definition
  `NAME_kind::` or `breakpoint_ops::`, a `struct NAME_kind`);
- orders a type against a breakpoint type (`>=`, `<=`, `<`, `>`): the rows'
  order is no property of theirs, so this fails everywhere;
- switches on a type (`switch (b->type)`, `switch (rec(*this)->type)`) over
  breakpoint types (`case bp_...` labels), everywhere;
- does any of these with a copy of the tag: a variable declared `bptype`,
  or one set from a `->type` or `.type`, is a type too.
Location types (bp_loc_...) and the rows' own enumerations (`bp_NAME::`)
are not breakpoint types.  Tests are not read (the sources are those the
hooks check reads).

Usage: check_breakpoint_tags.py [ROOT]
Prints one line per problem, then where the type tests and case labels
left lie, then the number of files read, and exits 1 on any problem.
"""

import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_hooks import zek_sources  # noqa: E402

KINDS_FILE = 'zek/breakpoint/breakpoint_kinds.cc'
# A breakpoint type: not a location type, not a name qualifying another.
BPTYPE = r'bp_(?!loc_)\w+\b(?!\s*::)'
# A type's name: the field, or NAME standing for the copies.
OPERAND = r'(?:[\w.>\-]*\b{name}\b)'
EQUALITY = r'[!=]='
ORDER = r'(?:[<>]=?)(?![<>=])'
CASE = re.compile(r'\bcase\s+' + BPTYPE)
# A definition starts at the first column with a name and an opening
# parenthesis, or is a class's; a kind's member names its class, and a
# kind's class body is the kind's.
DEFINITION = re.compile(r'^[A-Za-z_][^;]*\(|^(?:struct|class)\s+\w')
KIND_MEMBER = re.compile(r'\b\w+_kind::|\bbreakpoint_ops::|^(?:struct|class)\s+\w+_kind\b|'
                         r'^(?:struct|class)\s+breakpoint_ops\b')
# A copy of the tag: declared a bptype (a local or a parameter), or set from
# a type field.
COPY = re.compile(r'\bbptype\s+(\w+)\s*[=;,)]|\b(?:auto|bptype)\s+(\w+)\s*=[^;]*[.>]type\b')
# How far after a switch its first case label may lie.
CASE_WINDOW = 4


def compare(op, names):
    name = '(?:%s)' % '|'.join(sorted(names))
    operand = OPERAND.format(name=name)
    return re.compile(r'%s\s*%s\s*%s|\b%s\s*%s\s*%s' % (operand, op, BPTYPE, BPTYPE, op, operand))


def switch(names):
    return re.compile(r'\bswitch\s*\(.*\b(?:%s)\s*\)' % '|'.join(sorted(names)))


def file_problems(rel, lines):
    found = []
    in_kind = False
    names = {'type'}
    for i, line in enumerate(lines):
        if DEFINITION.match(line):
            in_kind = bool(KIND_MEMBER.search(line))
            names = {'type'}
        for m in COPY.finditer(line):
            names.add(m.group(1) or m.group(2))
        where = '%s:%d' % (rel, i + 1)
        if compare(ORDER, names).search(line):
            found.append('%s: a breakpoint type ordered against another: %s' % (where, line.strip()))
        elif switch(names).search(line) and any(CASE.search(l)
                                                for l in lines[i + 1:i + 1 + CASE_WINDOW]):
            found.append('%s: a switch over breakpoint types: %s' % (where, line.strip()))
        elif (rel != KINDS_FILE and not in_kind and compare(EQUALITY, names).search(line)):
            found.append('%s: a breakpoint type tested outside the kinds: %s'
                         % (where, line.strip()))
    return found


def census(rel, lines):
    """How many lines test a type for equality and how many case labels
    name a breakpoint type, allowed or not."""
    tests = compare(EQUALITY, {'type'})
    return (sum(1 for l in lines if tests.search(l)), sum(1 for l in lines if CASE.search(l)))


def problems(root, counts=None):
    found = []
    count = 0
    for path, text in zek_sources(root):
        count += 1
        lines = text.split('\n')
        found += file_problems(path, lines)
        if counts is not None:
            counts[path] = census(path, lines)
    return found, count


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    counts = collections.OrderedDict()
    found, count = problems(root, counts)
    for line in found:
        print(line)
    for column, what in ((0, 'type ==/!= lines'), (1, 'case bp_ labels')):
        where = ['%s %d' % (path, c[column]) for path, c in counts.items() if c[column]]
        print('%d %s%s' % (sum(c[column] for c in counts.values()), what,
                           (': ' + ', '.join(where)) if where else ''))
    print('%d files read, %d breakpoint type tests outside the kinds' % (count, len(found)))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
