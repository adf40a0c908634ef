#!/usr/bin/env python3
"""The operation-header check on a small made-up tree: a source may include
the operation table, a header of the debugger, the assembler, the object
tools, the profiler or the library's internals may not (directly or through
vof/vof.h), a back end's header may hold link records but not the table
unless it builds vectors, and tests are free.  A long breakpoint header may
reach only a few sources, counted through the headers between, tests
aside."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import check_format_headers  # noqa: E402
from tree_files import write_tree  # noqa: E402

CLEAN = {
    'vof/file.h': '#pragma once\n#include "vof/format_facts.h"\n',
    'zek/symtab/objfiles.h': '#pragma once\n#include "vof/file.h"\n',
    'zek/symtab/objfiles.cc': '#include "vof/target.h"\n',
    'zek/tests/fixture.h': '#include "vof/vof.h"\n',
    'assembler/as.h': '#pragma once\n#include "vof/section.h"\n',
    'kitra/vexil.h': '#pragma once\n#include "vof/types.h"\n',
    'kitra/nm.cc': '#include "vof/dispatch.h"\n',
    'kitra/tests/fixture.h': '#include "vof/vof.h"\n',
    'sampo/sampo.h': '#pragma once\n#include "vof/archive.h"\n',
    'vof/core/libvof.h': '#pragma once\n#include "vof/file.h"\n',
    'vof/core/format.cc': '#include "vof/target.h"\n',
    'vof/elf/elf_vof.h': '#pragma once\n#include "vof/file.h"\n',
    'vof/elf/elf_vector.h': '#pragma once\n#include "vof/target.h"\n',
    'vof/elf/link/elf_link.h': '#pragma once\n#include "vof/link.h"\n',
    'vof/vof.h': '#pragma once\n#include "vof/target.h"\n#include "vof/dispatch.h"\n',
    'vof/tests/elf/fixture.h': '#pragma once\n#include "vof/vof.h"\n',
}


class FormatHeaders(unittest.TestCase):
    def check(self, tree):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, tree)
            return check_format_headers.violations(root)

    def test_sources_and_tests_may_include_the_table(self):
        self.assertEqual(self.check(CLEAN), [])

    def test_planted_includes_fail(self):
        cases = [
            ('zek/symtab/objfiles.h', 'vof/target.h'),
            ('zek/dwarf/read.h', 'vof/vof.h'),
            ('assembler/as.h', 'vof/dispatch.h'),
            ('vof/file.h', 'vof/target.h'),
            ('zeksupport/x.h', 'vof/link.h'),
            ('kitra/vexil.h', 'vof/vof.h'),
            ('kitra/debug/read_debug.h', 'vof/dispatch.h'),
            ('sampo/sampo.h', 'vof/target.h'),
            ('libtools/tool_report.h', 'vof/vof.h'),
            ('vof/core/libvof.h', 'vof/vof.h'),
            ('vof/archive.h', 'vof/target.h'),
            ('vof/archive/libarchive.h', 'vof/link.h'),
            ('vof/target_list.h', 'vof/link.h'),
            ('vof/elf/elf_vof.h', 'vof/vof.h'),
            ('vof/elf/link/elf_link.h', 'vof/target.h'),
            ('vof/coff/coff.h', 'vof/target.h'),
            ('vof/formats/text_records.h', 'vof/dispatch.h'),
        ]
        for header, included in cases:
            with self.subTest(header=header):
                tree = dict(CLEAN)
                tree[header] = '#pragma once\n#include "%s"\n' % included
                self.assertEqual(self.check(tree), [(header, included)])


def breakpoint_tree(lines, sources, tests=0):
    """A breakpoint header of LINES lines, reached by SOURCES sources (half of
    them through a small header) and by TESTS tests."""
    tree = {
        'zek/breakpoint/big.h': '#pragma once\n' + '//\n' * (lines - 1),
        'zek/breakpoint/small.h': '#pragma once\n#include "zek/breakpoint/big.h"\n',
    }
    for i in range(sources):
        header = 'big.h' if i % 2 else 'small.h'
        tree['zek/infrun/s%d.cc' % i] = '#include "zek/breakpoint/%s"\n' % header
    for i in range(tests):
        tree['zek/tests/t%d.cc' % i] = '#include "zek/breakpoint/big.h"\n'
    return tree


class BreakpointHeaderReach(unittest.TestCase):
    def check(self, tree):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, tree)
            return check_format_headers.reach_violations(root)

    def test_a_short_header_or_few_sources_pass(self):
        self.assertEqual(self.check(breakpoint_tree(400, 40)), [])
        self.assertEqual(self.check(breakpoint_tree(401, 20, tests=30)), [])

    def test_a_long_header_in_many_sources_fails(self):
        self.assertEqual(self.check(breakpoint_tree(401, 21)), [('zek/breakpoint/big.h', 401, 21)])


if __name__ == '__main__':
    unittest.main()
