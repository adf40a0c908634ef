#!/usr/bin/env python3
"""The interface-handle check on a small made-up tree: the `get()` calls it
must count, the ones on other owners it must pass over, the records it
counts in the interface's headers, and its ceilings."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import check_api_handles  # noqa: E402
from tree_files import write_tree  # noqa: E402

HEADER = '''\
class frame_handle {
 public:
  static frame_handle selected();
  frame_handle caller() const;
  frame_info *get() const { return f_; }
  class nested { int get() const; };
};
class thing_list {
 public:
  int size() const;
};
const frame_handle &frame_of(int n);
// value *in_a_comment;
'''

# (label, front-end text, counted calls)
CALLS = [
    ('typed name', 'void f() { frame_handle fr; use(fr.get()); }', 1),
    ('reference parameter', 'void f(const frame_handle &fr) { use(fr.get()); }', 1),
    ('made on the spot', 'void f() { use(frame_handle(x).get()); }', 1),
    ('static maker', 'void f() { use(frame_handle::selected().get()); }', 1),
    ('member maker', 'void f(frame_handle a) { use(a.caller().get()); }', 1),
    ('free maker', 'void f() { use(frame_of(2).get()); }', 1),
    ('auto from a maker', 'void f() { auto fr = frame_of(1); use(fr->get()); }', 1),
    ('front end maker', 'frame_handle mine(int);\nvoid f() { use(mine(1).get()); }', 1),
    ('two on a line', 'void f(frame_handle a, frame_handle b) { use(a.get(), b.get()); }', 2),
    ('owning pointer', 'void f() { zekpy_ref fr(make()); use(fr.get()); }', 0),
    ('nearest declaration wins',
     'void f() { frame_handle fr; use(fr.get()); }\n'
     'void g() { zekpy_ref fr(make()); use(fr.get()); }', 1),
    ('unknown call', 'void f() { use(make_ref().get()); }', 0),
    ('a class without get', 'void f() { thing_list t; use(t.get()); }', 0),
    ('in a comment or a string', 'void f(frame_handle fr) { // fr.get()\n use("fr.get()"); }', 0),
]


def run(root):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = check_api_handles.main([root])
    return status, out.getvalue()


class Calls(unittest.TestCase):
    def test_table(self):
        for label, text, want in CALLS:
            with self.subTest(label), tempfile.TemporaryDirectory() as root:
                write_tree(root, {'zek/api/handles.h': HEADER, 'zek/python/x.cc': text})
                got = check_api_handles.survey(root)['handle-gets']
                self.assertEqual(len(got), want, got)

    def test_member_of_a_front_end_header(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {'zek/api/handles.h': HEADER,
                              'zek/mi/state.h': 'struct state { frame_handle shown; };\n',
                              'zek/mi/x.cc': 'void f(state *s) { use(s->shown.get()); }\n'})
            self.assertEqual(check_api_handles.survey(root)['handle-gets'], [('zek/mi/x.cc', 1)])

    def test_outside_the_front_ends(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {'zek/api/handles.h': HEADER,
                              'zek/cli/x.cc': 'void f(frame_handle fr) { use(fr.get()); }\n'})
            self.assertEqual(check_api_handles.survey(root)['handle-gets'], [])


class Records(unittest.TestCase):
    def test_lines(self):
        header = ('value *read(zekarch *arch, value *v);\n'  # one line, counted once
                  'const symbol &sym();\n'
                  'value_ref v(); symbol_list *l(); type &&moved();\n'
                  '/* frame_info *old; */\n')
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {'zek/api/x.h': header})
            got = check_api_handles.survey(root)['records']
            self.assertEqual(got, [('zek/api/x.h', 1), ('zek/api/x.h', 2)])


class Ceilings(unittest.TestCase):
    def tree(self, root, ceiling):
        write_tree(root, {'zek/api/handles.h': HEADER,
                          'zek/tui/x.cc': 'void f(frame_handle a) { use(a.get()); }\n',
                          'scripts/api_handles_allowed.txt':
                              '# ceilings\nhandle-gets %d\nrecords 1\n' % ceiling})

    def test_at_the_ceiling(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, 1)
            self.assertEqual(run(root), (0, 'handle-gets: 1 (ceiling 1, goal 0)\n'
                                            'records: 1 (ceiling 1, goal 0)\n'))

    def test_above_the_ceiling(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, 0)
            status, out = run(root)
            self.assertEqual(status, 1)
            self.assertIn('handle-gets rose to 1, above its ceiling 0', out)
            self.assertIn('  zek/tui/x.cc:1\n', out)

    def test_below_the_ceiling(self):
        with tempfile.TemporaryDirectory() as root:
            self.tree(root, 3)
            status, out = run(root)
            self.assertEqual(status, 0)
            self.assertIn('handle-gets fell to 1; lower its ceiling', out)

    def test_no_list_means_zero(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {'zek/api/handles.h': HEADER,
                              'zek/python/x.cc': 'void f(frame_handle a) { use(a.get()); }\n'})
            self.assertEqual(run(root)[0], 1)


if __name__ == '__main__':
    unittest.main()
