#!/usr/bin/env python3
"""The hooks check on a small made-up tree: a registered hook and stand-in
pass; an unregistered seam, a stand-in whose module exists, a row whose file
is gone, a stand-in replaced from a folder that does not exist, a proving
test that is not in the tree and a malformed row fail."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import check_hooks  # noqa: E402

TREE = {
    'zek/lang/type_seams.h': '// hooks\n',
    'zek/lang/type_seams.cc': '// the hooks\n',
    'zek/remote/btrace_pending.h': '// until the record layer lands\n',
    'zek/arch/dump.cc': '// The remote client is not built: nothing maps.\n',
    'zek/cli/maint.cc': '// The profiler is not built in.\nint x;\n',
    'zek/value/plain.cc': 'const char *s = "a seam in a string";\n',
    'zek/tests/fake_seam.h': '// tests are not checked\n',
    # A comment ends at its line: the code after it is not read as comment.
    'zek/value/after.cc': '// plain\nconst char *s = "no reader yet";\n',
    'zek/record/record.cc': '',
    'zek/tests/t.cc': '',
}


class Seams(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        for path, text in TREE.items():
            self.write(path, text)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, path, text):
        full = os.path.join(self.dir.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as f:
            f.write(text)

    def check(self, register):
        self.write('scripts/hooks.txt', register)
        return check_hooks.problems(self.dir.name)

    def test_registered_hooks_pass(self):
        found, count = self.check(
            '# comment\n'
            'zek/lang/type_seams.h | lookups | hook | zek/tests/t.cc\n'
            'zek/remote/btrace_pending.h | the record layer | [record] zek/record/btrace.cc | t\n'
            'zek/arch/dump.cc | remote numbers | [groundwork] zek/remote/regs.cc | t\n')
        self.assertEqual(found, [])
        self.assertEqual(count, 3)

    def test_each_fault_is_reported(self):
        self.write('zek/remote/regs.cc', '')
        found, _ = self.check(
            'zek/remote/btrace_pending.h | the record layer | [record] zek/record/btrace.cc | t\n'
            'zek/arch/dump.cc | remote numbers | [groundwork] zek/remote/regs.cc | t\n'
            'zek/gone.h | gone | hook | t\n'
            'zek/lang/type_seams.h | lookups | hook\n'
            'zek/value/plain.cc | a printer | [later] zek/languages/printer.cc | t\n'
            'zek/record/record.cc | a hook | hook | zek/tests/t.cc (its lookups), zek/tests/gone_test.cc\n')
        text = '\n'.join(found)
        self.assertIn('hooks.txt:6: the test zek/tests/gone_test.cc is not in the tree', text)
        self.assertNotIn('zek/tests/t.cc is not', text)
        self.assertIn('zek/languages/printer.cc lies in no folder of the tree', text)
        self.assertIn('zek/remote/regs.cc exists: retire zek/arch/dump.cc', text)
        self.assertIn('zek/gone.h is gone', text)
        self.assertIn('hooks.txt:4: a row is', text)
        # The malformed row registers nothing: both files of the hook are flagged.
        self.assertIn('zek/lang/type_seams.h: names or describes a seam', text)
        self.assertIn('zek/lang/type_seams.cc: names or describes a seam', text)
        self.assertEqual(len(found), 7)

    def test_not_yet_needs_a_row(self):
        self.write('zek/symtab/reader.cc', 'int f();  // The ECOFF reader does not exist yet.\n')
        found, _ = self.check('')
        self.assertIn('zek/symtab/reader.cc: names or describes a seam', '\n'.join(found))
        self.write('zek/symtab/reader.cc', '// Units still unread are expanded first.\n')
        found, _ = self.check('')
        self.assertNotIn('zek/symtab/reader.cc', '\n'.join(found))


if __name__ == '__main__':
    unittest.main()
