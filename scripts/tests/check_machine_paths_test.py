#!/usr/bin/env python3
"""The machine-path check on a small made-up tree: paths in the tree itself,
in a build folder, in the home folder and in a folder that exists under a
work root fail, in text and in binary files; made-up folders, the system's
own folders and notes pass."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import check_machine_paths  # noqa: E402
from tree_files import write_tree  # noqa: E402


class MachinePaths(unittest.TestCase):
    def setUp(self):
        # Under /tmp, a root where work trees live: its folder exists here.
        self.top = tempfile.mkdtemp(dir='/tmp')
        self.tree = os.path.join(self.top, 'tree')
        self.build = os.path.join(self.top, 'build')
        self.home = os.path.join(self.top, 'home')
        for d in (self.tree, self.build, self.home):
            os.makedirs(d)
        self.saved_home = os.environ.get('HOME')
        os.environ['HOME'] = self.home

    def tearDown(self):
        if self.saved_home is None:
            del os.environ['HOME']
        else:
            os.environ['HOME'] = self.saved_home
        shutil.rmtree(self.top)

    def write(self, name, data):
        write_tree(self.tree, {name: data})

    def flagged(self):
        problems, _ = check_machine_paths.check(self.tree, [self.build])
        return sorted(p.split(':')[0] for p in problems)

    def test_folders_of_this_machine_fail(self):
        self.write('data/t.s', '\t.asciz\t"%s/data"\n' % self.tree)
        self.write('data/t.o', b'\x7fELF\x00\x01' + self.tree.encode() + b'/data\x00\x02')
        self.write('expected/out', 'at %s/obj/t.o\n' % self.build)
        self.write('expected/home', 'in %s/src/t.c\n' % self.home)
        os.makedirs(os.path.join(self.top, 'elsewhere'))
        self.write('expected/sibling', 'in %s/elsewhere/t.c\n' % self.top)
        self.write('README.md', 'made in %s\n' % self.tree)
        self.assertEqual(self.flagged(), ['README.md', 'data/t.o', 'data/t.s', 'expected/home',
                                          'expected/out', 'expected/sibling'])

    def test_made_up_and_system_folders_and_notes_pass(self):
        made_up = '/tmp/%s-not-here/src/a.c' % os.path.basename(self.top)
        self.write('unit_test.cc', 'const char *a = "%s", *b = "/usr/src/a.c";\n' % made_up)
        # Under a temporary folder that exists, a made-up one that does not.
        self.write('other_test.cc', 'const char *a = "%s/made-up/a.c";\n' % self.top)
        self.write('ratio.txt', 'a/b%s\n' % self.tree)  # not absolute: inside a longer word
        self.write('bench/BENCH.md', 'measured in %s\n' % self.tree)
        self.assertEqual(self.flagged(), [])


if __name__ == '__main__':
    unittest.main()
