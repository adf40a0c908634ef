#!/usr/bin/env python3
"""The layering check on a small made-up tree: one include per rule that must
be refused, and the includes each rule still allows."""

import os
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import check_layering  # noqa: E402
from tree_files import write_tree  # noqa: E402

TREE = {
    # Rule 1: a generic layer reaching into a back end, directly and by a
    # path relative to the including file.
    'vof/core/bad.cc': '#include "vof/elf/elf_vof.h"\n',
    'vof/support/bad_relative.cc': '#include "../sparc/elf_sparc.h"\n',
    'vof/core/good.cc': '#include "vof/core/libvof.h"\n#include "vof/vof.h"\n#include <cstdio>\n',
    'vof/elf/good.cc': '#include "vof/core/libvof.h"\n#include "vof/elf/elf_vof.h"\n',
    # Rule 2: a program using an internal header, and one using public ones.
    'kitra/bad.cc': '#include "vof/vof.h"\n  #  include "vof/core/libvof.h"\n',
    'kitra/good.cc': ('#include "vof/vof.h"\n#include "vof/section.h"\n'
                      '#include "vof/support/bytes.h"\n#include "opcodes/sparc_dis.h"\n'
                      '#include "libmoru/strutil.h"\n#include "kitra/common/x.h"\n'),
    # Rule 3: a library including a program's header.
    'opcodes/bad.cc': '#include "kitra/vexil.h"\n',
    # Rule 3: a program including another program's header, and a library
    # two programs share.
    'sampo/bad.cc': '#include "kitra/common/x.h"\n#include "libtools/tool_base.h"\n',
    'libtools/tool_base.h': '',
    # Headers the includes name.
    'vof/vof.h': '', 'vof/section.h': '', 'vof/support/bytes.h': '', 'vof/core/libvof.h': '',
    'vof/elf/elf_vof.h': '', 'vof/sparc/elf_sparc.h': '', 'opcodes/sparc_dis.h': '',
    'libmoru/strutil.h': '', 'kitra/common/x.h': '', 'kitra/vexil.h': '',
    # Outside every component: not checked.
    'tests/support/helper.cc': '#include "vof/elf/elf_vof.h"\n',
}


class LayeringRules(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        write_tree(self.dir.name, TREE)

    def tearDown(self):
        self.dir.cleanup()

    def test_each_rule_refuses_its_include_and_nothing_else(self):
        found = {(source, line, header)
                 for source, line, header, _ in check_layering.violations(self.dir.name)}
        self.assertEqual(found, {
            ('vof/core/bad.cc', 1, 'vof/elf/elf_vof.h'),
            ('vof/support/bad_relative.cc', 1, 'vof/sparc/elf_sparc.h'),
            ('kitra/bad.cc', 2, 'vof/core/libvof.h'),
            ('opcodes/bad.cc', 1, 'kitra/vexil.h'),
            ('sampo/bad.cc', 1, 'kitra/common/x.h'),
        })

    def test_exit_status(self):
        self.assertEqual(check_layering.main(['check_layering.py', self.dir.name]), 1)
        for path in ('vof/core/bad.cc', 'vof/support/bad_relative.cc', 'kitra/bad.cc',
                     'opcodes/bad.cc', 'sampo/bad.cc'):
            os.remove(os.path.join(self.dir.name, path))
        self.assertEqual(check_layering.main(['check_layering.py', self.dir.name]), 0)


ZEK_TREE = {
    # Down a floor, on one floor, and zek's own top files: allowed.
    'zek/value/ok.cc': '#include "zek/support/ui_file.h"\n#include "zek/value/value.h"\n',
    'zek/readers/ok.cc': '#include "zek/dwarf/reader.h"\n',
    'zek/main.cc': '#include "zek/top/main.h"\n',
    'zek/top/ok.cc': '#include "zek/mi/mi_interp.h"\n',
    # Up a floor, and into the roof from below top: refused unless listed.
    'zek/support/bad.cc': '#include "zek/top/main.h"\n#include "zek/value/value.h"\n',
    'zek/value/bad.cc': '#include "zek/mi/mi_interp.h"\n',
    # Up a floor inside the values' and languages' one library: refused
    # unless listed.
    'zek/value/up.cc': '#include "zek/lang/language.h"\n',
    # From the architecture up to the values, a library above it.
    'zek/arch/cross.cc': '#include "zek/value/value.h"\n',
    # The roof asks the interface beneath it, never the top floor above it.
    'zek/mi/ok.cc': '#include "zek/api/interpreters.h"\n#include "zek/commands/stack.h"\n',
    'zek/mi/bad.cc': '#include "zek/top/main.h"\n',
    'zek/api/interpreters.h': '', 'zek/commands/stack.h': '',
    'zek/lang/language.h': '',
    'zek/support/ui_file.h': '', 'zek/value/value.h': '', 'zek/dwarf/reader.h': '',
    'zek/top/main.h': '', 'zek/mi/mi_interp.h': '',
}


class ZekFloors(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        # The values and the languages as one library, as they once were:
        # the allowed list applies inside a shared library only.
        shared = mock.patch.dict(check_layering.ZEK_LIBRARIES,
                                 {'value': ('value', 'lang')})
        shared.start()
        self.addCleanup(shared.stop)
        for path, text in ZEK_TREE.items():
            self.write(path, text)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, path, text):
        full = os.path.join(self.dir.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as f:
            f.write(text)

    def found(self):
        return {(source, header)
                for source, _, header, _ in check_layering.violations(self.dir.name)}

    def test_upward_includes_are_refused(self):
        self.assertEqual(self.found(), {
            ('zek/support/bad.cc', 'zek/top/main.h'),
            ('zek/support/bad.cc', 'zek/value/value.h'),
            ('zek/value/bad.cc', 'zek/mi/mi_interp.h'),
            ('zek/value/up.cc', 'zek/lang/language.h'),
            ('zek/arch/cross.cc', 'zek/value/value.h'),
            ('zek/mi/bad.cc', 'zek/top/main.h'),
        })

    def test_the_allowed_list_lets_listed_ones_stand_and_fails_on_stale_lines(self):
        # Only an include inside one library may stand; one that crosses a
        # library upward fails although listed, and its line is stale.
        self.write('scripts/layering_allowed.txt',
                   '# comment\nzek/value/up.cc: zek/lang/language.h\n'
                   'zek/support/bad.cc: zek/top/main.h\n'
                   'zek/arch/cross.cc: zek/value/value.h\n'
                   'zek/value/gone.cc: zek/lang/language.h\n')
        found, standing = check_layering.survey(self.dir.name)
        self.assertEqual(standing, 1)
        self.assertEqual({(source, header) for source, _, header, _ in found}, {
            ('zek/support/bad.cc', 'zek/top/main.h'),
            ('zek/support/bad.cc', 'zek/value/value.h'),
            ('zek/value/bad.cc', 'zek/mi/mi_interp.h'),
            ('zek/mi/bad.cc', 'zek/top/main.h'),
            ('zek/arch/cross.cc', 'zek/value/value.h'),
            ('scripts/layering_allowed.txt', 'zek/top/main.h'),
            ('scripts/layering_allowed.txt', 'zek/value/value.h'),
            ('scripts/layering_allowed.txt', 'zek/lang/language.h'),
        })


class FrontEnds(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        # The machine interface reaches two other folders (one twice); its
        # own headers do not count.
        write_tree(self.dir.name, {
            'zek/mi/a.cc': '#include "zek/api/x.h"\n#include "zek/mi/a.h"\n',
            'zek/mi/b.cc': '#include "zek/api/y.h"\n#include "zek/value/v.h"\n',
            'zek/mi/a.h': '', 'zek/api/x.h': '', 'zek/api/y.h': '', 'zek/value/v.h': '',
        })

    def tearDown(self):
        self.dir.cleanup()

    def verdict(self, table):
        with open(os.path.join(self.dir.name, 'scripts', 'front_ends_allowed.txt'), 'w') as f:
            f.write(table)
        found, _ = check_layering.front_end_survey(self.dir.name)
        return [reason for _, _, header, reason in found if header == 'zek/mi']

    def test_the_table_holds_the_count_and_only_shrinks(self):
        os.makedirs(os.path.join(self.dir.name, 'scripts'))
        self.assertEqual(check_layering.front_end_folders(self.dir.name)['mi'], {'api', 'value'})
        self.assertEqual(self.verdict('# comment\nmi 2\n'), [])
        over = self.verdict('mi 1\n')
        self.assertEqual(len(over), 1)
        self.assertIn('at most 1: api value', over[0])
        self.assertEqual(self.verdict('mi 3\n'),
                         ['includes the headers of 2 zek folders: lower its line to 2'])


class SparcHeaders(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        # SPARC's own readers on the DWARF floor, a generic value module
        # that reaches into SPARC, and includes that are not held: SPARC's
        # folder itself, tests and benches, and other arch headers.
        write_tree(self.dir.name, {
            'zek/dwarf/sparc_cfi.cc': '#include "zek/arch/sparc_tdep.h"\n',
            'zek/dwarf/llvm_sparc_ranges.cc': '#include "zek/arch/arch.h"\n'
                                              '#include "zek/arch/sparc_insn.h"\n',
            'zek/value/value_ops.cc': '#include "zek/arch/arch.h"\n'
                                      '#include "zek/arch/sparc_slot_store.h"\n',
            'zek/arch/sparc_frame.cc': '#include "zek/arch/sparc_tdep.h"\n',
            'zek/tests/arch/sparc_test.cc': '#include "zek/arch/sparc_tdep.h"\n',
            'zek/bench/arch_bench.cc': '#include "zek/arch/sparc_tdep.h"\n',
            'zek/arch/arch.h': '', 'zek/arch/sparc_tdep.h': '', 'zek/arch/sparc_insn.h': '',
            'zek/arch/sparc_slot_store.h': '',
        })

    def tearDown(self):
        self.dir.cleanup()

    def verdict(self, listed):
        with open(os.path.join(self.dir.name, 'scripts', 'sparc_includers_allowed.txt'), 'w') as f:
            f.write(listed)
        found, _ = check_layering.sparc_survey(self.dir.name)
        return {(source, line, header) for source, line, header, _ in found}

    def test_only_listed_files_include_sparc_headers(self):
        os.makedirs(os.path.join(self.dir.name, 'scripts'))
        os.remove(os.path.join(self.dir.name, 'zek/dwarf/llvm_sparc_ranges.cc'))
        own = '# comment\nzek/dwarf/sparc_cfi.cc\n'
        # The generic module is refused at its include.
        self.assertEqual(self.verdict(own),
                         {('zek/value/value_ops.cc', 2, 'zek/arch/sparc_slot_store.h')})
        # Listed, it stands; struck from its code, its line is stale.
        self.assertEqual(self.verdict(own + 'zek/value/value_ops.cc\n'), set())
        os.remove(os.path.join(self.dir.name, 'zek/value/value_ops.cc'))
        self.assertEqual(self.verdict(own + 'zek/value/value_ops.cc\n'),
                         {('scripts/sparc_includers_allowed.txt', 0, 'zek/value/value_ops.cc')})
        self.assertEqual(check_layering.main(['check_layering.py', self.dir.name]), 1)
        self.assertEqual(self.verdict(own), set())
        self.assertEqual(check_layering.main(['check_layering.py', self.dir.name]), 0)

    def test_at_most_two_files(self):
        os.makedirs(os.path.join(self.dir.name, 'scripts'))
        own = ['zek/dwarf/sparc_cfi.cc', 'zek/dwarf/llvm_sparc_ranges.cc']
        # SPARC's own two stand; a third includer is refused even listed,
        # whether it is generic or named after SPARC.
        self.assertEqual(self.verdict('\n'.join(own) + '\n'),
                         {('zek/value/value_ops.cc', 2, 'zek/arch/sparc_slot_store.h')})
        for third in ('zek/value/value_ops.cc', 'zek/dwarf/llvm_sparc_other.cc'):
            with open(os.path.join(self.dir.name, third), 'w') as f:
                f.write('#include "zek/arch/sparc_slot_store.h"\n')
            listed = own + [third]
            found = self.verdict('\n'.join(listed) + '\n')
            self.assertIn(('scripts/sparc_includers_allowed.txt', 0, ' '.join(sorted(listed))),
                          found, third)


if __name__ == '__main__':
    unittest.main()
