#!/usr/bin/env python3
"""The breakpoint tag check on a small made-up tree: questions asked of a
kind, tests of location types, tag tests in the kinds' file and in a kind's
member, and tests in tests/ pass; a tag test elsewhere, one inside an
assert's text, a negated one and a switch over breakpoint types fail, and
a switch over other types passes."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import check_breakpoint_tags  # noqa: E402
from tree_files import write_tree  # noqa: E402

CLEAN = {
    'zek/breakpoint/breakpoint_kinds.cc':
        'bool is_hardware_breakpoint(const breakpoint *b) {\n'
        '  return b->type == bp_hardware_breakpoint;\n}\n',
    'zek/breakpoint/breakpoint_watch.cc':
        'void watchpoint_kind::print_mention(breakpoint *b) const {\n'
        '  switch (b->type) {\n    case bp_watchpoint:\n      break;\n  }\n'
        '  if (b->type == bp_read_watchpoint) return;\n}\n'
        'bool plain(const breakpoint *b) { return is_hardware_breakpoint(b); }\n'
        'struct x_kind final : breakpoint_ops {\n'
        '  bool f(const breakpoint *b) const { return b->type == bp_until; }\n};\n',
    'zek/breakpoint/breakpoint_insert.cc':
        'int f(bp_location *bl) {\n  return bl->loc_type == bp_loc_software_breakpoint;\n}\n',
    'zek/breakpoint/line_location_search.cc':
        'int g(minimal_symbol *m) {\n  switch (m->type) {\n    case mst_text:\n'
        '      return 1;\n  }\n}\n',
    'zek/tests/breakpoint/t.cc': 'TEST(A, B) { EXPECT_TRUE(b->type == bp_breakpoint); }\n',
}


class Tags(unittest.TestCase):

    def problems(self, extra):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, dict(CLEAN, **extra))
            found, count = check_breakpoint_tags.problems(root)
            return found, count

    def test_clean_tree_passes(self):
        found, count = self.problems({})
        self.assertEqual(found, [])
        self.assertEqual(count, 4)

    def test_planted_violations_fail(self):
        cases = {
            'test': ('void h(breakpoint *b) {\n  if (b->type == bp_watchpoint_scope) return;\n}\n',
                     'zek/infrun/step.cc:2: a breakpoint type tested'),
            'negated': ('void h(breakpoint *b) {\n  if (b->type != bp_jit_event) return;\n}\n',
                        'zek/infrun/step.cc:2: a breakpoint type tested'),
            'local type': ('void h(bptype type) {\n  bool hw = type == bp_hardware_breakpoint;\n}\n',
                           'zek/infrun/step.cc:2: a breakpoint type tested'),
            'assert text': ('void h(breakpoint *b) {\n  zek_assert_as(is_x(b),\n'
                            '                "b->type == bp_none");\n}\n',
                            'zek/infrun/step.cc:3: a breakpoint type tested'),
            'switch': ('void h(breakpoint *b) {\n  switch (b->type) {\n    case bp_finish:\n'
                       '      break;\n  }\n}\n',
                       'zek/infrun/step.cc:2: a switch over breakpoint types'),
            # A kind's member ends where the next definition starts.
            'after a member': ('void x_kind::f(breakpoint *b) const {}\n'
                               'void h(breakpoint *b) {\n  if (b->type == bp_until) return;\n}\n',
                               'zek/infrun/step.cc:3: a breakpoint type tested'),
            'other class': ('struct finder {\n  bool f(breakpoint *b) { return b->type == bp_until; }\n'
                            '};\n', 'zek/infrun/step.cc:2: a breakpoint type tested'),
        }
        for name, (text, expected) in cases.items():
            with self.subTest(name):
                found, _ = self.problems({'zek/infrun/step.cc': text})
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(expected), found)

    def test_exit_status(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, CLEAN)
            self.assertEqual(check_breakpoint_tags.main(['x', root]), 0)
            write_tree(root, {'zek/a.cc': 'bool f(breakpoint *b) { return b->type == bp_none; }\n'})
            self.assertEqual(check_breakpoint_tags.main(['x', root]), 1)


if __name__ == '__main__':
    unittest.main()
