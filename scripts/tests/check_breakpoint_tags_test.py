#!/usr/bin/env python3
"""The breakpoint tag check on a small made-up tree: questions asked of a
kind or of a type's row, tests of location types, tag tests in the kinds'
file and in a kind's member, switches over other types and over the rows'
own enumerations, and tests in tests/ pass; a tag test elsewhere (inside an
assert's text, negated, either way round, of a copy of the tag), an
ordering of types and a switch over breakpoint types (even in the kinds'
file or a kind's member) fail."""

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
        '  return b->type == bp_hardware_breakpoint;\n}\n'
        'std::unique_ptr<breakpoint> allocate(bptype type) {\n'
        '  switch (bptype_row_of(type).record) {\n    case bp_record::watchpoint:\n'
        '      return nullptr;\n  }\n}\n',
    'zek/breakpoint/breakpoint_watch.cc':
        'void watchpoint_kind::print_mention(breakpoint *b) const {\n'
        '  if (b->type == bp_read_watchpoint) return;\n}\n'
        'bool plain(const breakpoint *b) { return is_hardware_breakpoint(b); }\n'
        'struct x_kind final : breakpoint_ops {\n'
        '  bool f(const breakpoint *b) const { return b->type == bp_until; }\n};\n',
    'zek/breakpoint/breakpoint_insert.cc':
        'int f(bp_location *bl) {\n  return bl->loc_type == bp_loc_software_breakpoint;\n}\n'
        'int g(const bpstat *bs) {\n  const bptype_row *row = find_bptype_row(bs->type);\n'
        '  switch (row->stop) {\n    case bp_stop_rule::single:\n      return 1;\n  }\n'
        '  return row->stop == bp_stop_rule::nothing;\n}\n',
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
            'switch on a call': ('int h(breakpoint_handle h) {\n  switch (rec(*this)->type) {\n'
                                 '    case bp_none:\n      return 0;\n  }\n}\n',
                                 'zek/infrun/step.cc:2: a switch over breakpoint types'),
            'switch in a kind': ('void x_kind::f(breakpoint *b) const {\n  switch (b->type) {\n'
                                 '    case bp_until:\n      break;\n  }\n}\n',
                                 'zek/infrun/step.cc:2: a switch over breakpoint types'),
            'reversed': ('void h(breakpoint *b) {\n  if (bp_until == b->type) return;\n}\n',
                         'zek/infrun/step.cc:2: a breakpoint type tested'),
            'at least': ('bool h(const breakpoint *b) {\n  return b->type >= bp_longjmp;\n}\n',
                         'zek/infrun/step.cc:2: a breakpoint type ordered'),
            'at most': ('bool h(const breakpoint *b) {\n  return bp_exception_master <= b->type;\n}\n',
                        'zek/infrun/step.cc:2: a breakpoint type ordered'),
            'range in a kind': ('bool x_kind::f(const breakpoint *b) const {\n'
                                '  return b->type > bp_none && b->type < bp_catchpoint;\n}\n',
                                'zek/infrun/step.cc:2: a breakpoint type ordered'),
            'copy tested': ('void h(breakpoint *b) {\n  const bptype t = b->type;\n'
                            '  if (t == bp_until) return;\n}\n',
                            'zek/infrun/step.cc:3: a breakpoint type tested'),
            'auto copy': ('void h(breakpoint *b) {\n  auto kind = bs->breakpoint_at->type;\n'
                          '  if (kind != bp_until) return;\n}\n',
                          'zek/infrun/step.cc:3: a breakpoint type tested'),
            'parameter tested': ('bool h(int n, bptype wanted) {\n'
                                 '  return wanted == bp_hardware_breakpoint;\n}\n',
                                 'zek/infrun/step.cc:2: a breakpoint type tested'),
            'copy switched': ('void h(breakpoint *b) {\n  bptype t = b->type;\n  switch (t) {\n'
                              '    case bp_finish:\n      break;\n  }\n}\n',
                              'zek/infrun/step.cc:3: a switch over breakpoint types'),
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

    def test_kinds_file_orders_and_switches_fail(self):
        cases = {
            'range': ('bool is_w(const breakpoint *b) {\n'
                      '  return b->type >= bp_watchpoint && b->type <= bp_access_watchpoint;\n}\n',
                      'a breakpoint type ordered'),
            'switch': ('bool f(bptype type) {\n  switch (type) {\n    case bp_single_step:\n'
                       '      return true;\n  }\n}\n', 'a switch over breakpoint types'),
        }
        for name, (text, expected) in cases.items():
            with self.subTest(name):
                found, _ = self.problems({'zek/breakpoint/breakpoint_kinds.cc': text})
                self.assertEqual(len(found), 1, found)
                self.assertIn(expected, found[0])

    def test_census_counts_every_tag_test_and_label(self):
        lines = ['if (b->type == bp_until) f();', 'zek_assert_as(x, "b->type != bp_none");',
                 'switch (row->stop) {', 'case bp_stop_rule::single:', 'case bp_finish:',
                 'case bp_loc_other:', 'if (bl->loc_type == bp_loc_other) g();']
        self.assertEqual(check_breakpoint_tags.census('zek/a.cc', lines), (2, 1))

    def test_exit_status(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, CLEAN)
            self.assertEqual(check_breakpoint_tags.main(['x', root]), 0)
            write_tree(root, {'zek/a.cc': 'bool f(breakpoint *b) { return b->type == bp_none; }\n'})
            self.assertEqual(check_breakpoint_tags.main(['x', root]), 1)


if __name__ == '__main__':
    unittest.main()
