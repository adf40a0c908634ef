#!/usr/bin/env python3
"""The call-circle check on a small made-up tree: two modules that call
each other pass, a third closing the loop fails; a function counts for the
module that defines it, not the one whose header declares it; a name the
caller defines itself, a library member called through an object, a name
two modules define of which the caller includes neither, and the tests
join no circle."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import check_call_circles  # noqa: E402
from tree_files import write_tree  # noqa: E402

PAIR = {
    'comp/low.h': '#pragma once\nint low_read(int);\n',
    'comp/low.cc': ('#include "comp/low.h"\n#include "comp/high.h"\n'
                    'int low_read(int n) { return n ? high_walk(n - 1) : 0; }\n'),
    'comp/high.h': '#pragma once\nint high_walk(int);\n',
    'comp/high.cc': ('#include "comp/high.h"\n#include "comp/low.h"\n'
                     'namespace {\nint helper(int n) { return low_read(n); }\n}\n'
                     'int high_walk(int n) { return helper(n); }\n'),
    # Declared in low.h, defined here: it is third's, and calls nobody.
    'comp/third.h': '#pragma once\n',
    'comp/third.cc': '#include "comp/low.h"\nint misplaced(int n) { return n; }\n',
    # A test calls both ways: tests are not modules.
    'comp/tests/t.cc': 'int test_it() { return misplaced(1) + high_walk(2); }\n',
}

# third now calls high, and low calls what low.h declares but third defines.
TRIPLE = dict(PAIR)
TRIPLE.update({
    'comp/low.h': '#pragma once\nint low_read(int);\nint misplaced(int);\n',
    'comp/low.cc': ('#include "comp/low.h"\n#include "comp/high.h"\n'
                    'int low_read(int n) { return n ? high_walk(n - 1) : misplaced(n); }\n'),
    'comp/third.cc': ('#include "comp/low.h"\n#include "comp/high.h"\n'
                      'int misplaced(int n) { return n ? high_walk(n) : 0; }\n'),
})


class CallCircles(unittest.TestCase):
    def check(self, tree):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, tree)
            return check_call_circles.violations(root, {'comp': 2, 'absent': 2})

    def test_a_pair_passes(self):
        self.assertEqual(self.check(PAIR), [('comp', 2, [])])

    def test_a_function_counts_where_it_is_defined(self):
        self.assertEqual(self.check(TRIPLE),
                         [('comp', 3, [['comp/high', 'comp/low', 'comp/third']])])

    def test_calls_that_reach_no_other_module(self):
        tree = {
            'comp/a.h': 'int find(int);\nint shared(int);\n',
            'comp/a.cc': ('#include "comp/a.h"\n'
                          'struct table {\n  int size() const { return 0; }\n};\n'
                          'int find(int n) { return n; }\n'
                          'int shared(int n) { return n; }\n'
                          'int a_entry(std::vector<int> &v) {\n'
                          '  return b_only(v.size()) + c_only(1);\n}\n'),
            'comp/b.h': '',
            # Its own find, the library's size, and a name two modules
            # define of which it includes neither.
            'comp/b.cc': ('static int find(int n) { return n; }\n'
                          'int b_only(int n) { std::string s; return find(n) + s.size() '
                          '+ shared(n); }\n'
                          'int shared(int n) { return n; }\n'),
            'comp/c.h': '',
            'comp/c.cc': 'int shared(int n) { return n; }\nint c_only(int n) { return shared(n); }\n',
        }
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, tree)
            edges = check_call_circles.graph(root, 'comp')
        self.assertEqual(edges, {'comp/a': {'comp/b', 'comp/c'}, 'comp/b': set(),
                                 'comp/c': set()})

    def test_definitions_are_found_by_their_braces(self):
        code = check_call_circles.code_of(
            'namespace outer {\n'
            'struct rec {\n  int member(int x) const { return x; }\n};\n'
            'int rec::out_of_line(int y) { return y; }\n'
            '}\n'
            'namespace {\nvoid hidden() {}\n}\n'
            'static int local() { if (1) { return 2; } return 0; }\n'
            'widget::widget(int n) : n_(n), m_{n} {}\n'
            'int table[] = {1, 2};\n'
            'auto f() -> int { return 1; }\n'
            '// int commented() { }\n')
        found = [(name, local) for name, _, local, _, _ in check_call_circles.definitions(code)]
        self.assertEqual(found, [('rec::member', False), ('rec::out_of_line', False),
                                 ('hidden', True), ('local', True), ('widget::widget', False),
                                 ('f', False)])


class TheTreesFolders(unittest.TestCase):
    """Every folder of the debugger has a limit, and each passes as it is."""

    ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')

    def test_each_folder_has_a_limit(self):
        self.assertEqual(check_call_circles.unlimited(self.ROOT), [])


if __name__ == '__main__':
    unittest.main()
