#!/usr/bin/env python3
"""The include-circle check on a small made-up tree: a circle of two modules
passes, one of three fails, and what is not a module of the component
(its tests, system headers, other components) joins no circle."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import check_include_circles  # noqa: E402
from tree_files import write_tree  # noqa: E402

# Two modules that call each other: the header of one, the source of the
# other.
PAIR = {
    'comp/low.h': '#pragma once\n#include <string>\n',
    'comp/low.cc': '#include "comp/low.h"\n#include "comp/high.h"\n',
    'comp/high.h': '#pragma once\n#include "comp/low.h"\n',
    'comp/high.cc': '#include "comp/high.h"\n',
    # A test may include both ways: tests are not modules.
    'comp/tests/low_test.cc': '#include "comp/low.h"\n#include "comp/high.h"\n',
    'comp/tests/helper.h': '#include "comp/low.h"\n',
    'comp/bench/b.cc': '#include "comp/high.h"\n',
    # Another component's header is outside the graph.
    'other/x.h': '#include "comp/low.h"\n',
}

# A third module closes a loop over both, through a path relative to the
# including file and a header included by a header.
TRIPLE = dict(PAIR)
TRIPLE.update({
    'comp/sub/third.h': '#pragma once\n',
    'comp/sub/third.cc': '#include "third.h"\n#include "../low.h"\n',
    'comp/high.cc': '#include "comp/high.h"\n#include "comp/sub/third.h"\n',
})


class IncludeCircles(unittest.TestCase):
    def check(self, tree):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, tree)
            return check_include_circles.violations(root, {'comp': 2, 'absent': 2})

    def test_a_pair_passes(self):
        self.assertEqual(self.check(PAIR), [('comp', 2, [])])

    def test_a_third_module_fails(self):
        self.assertEqual(self.check(TRIPLE),
                         [('comp', 3, [['comp/high', 'comp/low', 'comp/sub/third']])])

    def test_no_circle(self):
        tree = {'comp/a.h': '', 'comp/a.cc': '#include "comp/a.h"\n',
                'comp/b.cc': '#include "comp/a.h"\n'}
        self.assertEqual(self.check(tree), [('comp', 1, [])])

    def test_a_long_chain_keeps_to_the_heap(self):
        # Far deeper than Python's recursion limit, closed at the end.
        n = 3000
        tree = {f'comp/m{i}.cc': f'#include "comp/m{i + 1}.h"\n' for i in range(n)}
        tree.update({f'comp/m{i}.h': '' for i in range(n + 1)})
        tree[f'comp/m{n}.h'] = '#include "comp/m0.h"\n'
        (component, widest, over), = self.check(tree)
        self.assertEqual((component, widest, len(over)), ('comp', n + 1, 1))



class TheTreesComponents(unittest.TestCase):
    """The check over this tree's own components: each passes as it is,
    and a module planted in the linker that joins its circle fails it."""

    ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')

    def copy_of(self, root, component):
        for path in check_include_circles.module_files(self.ROOT, component):
            target = os.path.join(root, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(os.path.join(self.ROOT, path), encoding='utf-8', errors='replace') as f:
                text = f.read()
            with open(target, 'w', encoding='utf-8') as f:
                f.write(text)

    def test_every_component_is_covered_and_passes(self):
        report = check_include_circles.violations(self.ROOT)
        self.assertEqual(sorted(c for c, _, _ in report), sorted(check_include_circles.LIMITS))
        self.assertEqual([(c, over) for c, _, over in report if over], [])
        self.assertEqual(check_include_circles.unlimited(self.ROOT), [])

    def test_a_debugger_folder_without_a_limit_is_named(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {'zek/newpart/a.h': '', 'zek/tests/t.cc': '',
                              'zek/symtab/s.h': '', 'zek/CMakeLists.txt': ''})
            self.assertEqual(check_include_circles.unlimited(root, {'zek/symtab': 1}),
                             ['zek/newpart'])

    def test_the_link_record_reaches_no_module(self):
        # It names the modules' states only, each module completing its
        # own; the settings header it includes has no source of its own.
        self.assertEqual(check_include_circles.graph(self.ROOT, 'ld')['ld/link_run'], {'ld/ld'})

    def test_a_module_joining_a_widest_circle_fails(self):
        # The limit is the width of the widest circle, so that a module one
        # member includes and that includes another member fails it.
        for component in ('ld', 'zek/symtab', 'zek/value', 'zek/arch', 'zek/dwarf'):
            with self.subTest(component=component):
                widest = check_include_circles.circles(
                    check_include_circles.graph(self.ROOT, component))[0]
                limit = check_include_circles.LIMITS[component]
                self.assertEqual(len(widest), limit)
                if limit < 2:
                    continue
                including, included = widest[0], widest[-1]
                planted = f'{component}/planted_sub/planted'
                with tempfile.TemporaryDirectory() as root:
                    self.copy_of(root, component)
                    write_tree(root, {
                        planted + '.h': '#pragma once\n',
                        planted + '.cc': f'#include "{planted}.h"\n#include "{included}.h"\n',
                    })
                    with open(os.path.join(root, including + '.cc'), 'a', encoding='utf-8') as f:
                        f.write(f'#include "{planted}.h"\n')
                    (name, wider, over), = check_include_circles.violations(root, {component: limit})
                    self.assertEqual((name, wider), (component, limit + 1))
                    self.assertEqual(over, [sorted(widest + [planted])])


if __name__ == '__main__':
    unittest.main()
