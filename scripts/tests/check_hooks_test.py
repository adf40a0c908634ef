#!/usr/bin/env python3
"""The hooks check on a small made-up tree: a registered hook and stand-in
pass; an unregistered seam, a stand-in whose module exists, a row whose file
is gone, a stand-in replaced from a folder that does not exist, a proving
test that is not in the tree, a hook of an older form (a row without an
interface), a default of a hook that answers where its row does not say why,
a process-wide setter of a function pointer, a table of function pointers
reached by reference, answers installed or anything
registered by a static initialiser (a record declared in a header included),
a session reset registered outside an installer, answers swapped by hand and
a malformed row fail."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import check_hooks  # noqa: E402
from tree_files import write_tree  # noqa: E402

TREE = {
    'zek/lang/type_seams.h': '// hooks\nclass lookups {\n public:\n  virtual int find();\n};\n',
    'zek/lang/type_seams.cc': 'int lookups::find() { raise_not_supported("Lookups"); }\n',
    'zek/remote/btrace_pending.h': '// until the record layer lands\n',
    'zek/arch/dump.cc': '// The remote client is not built: nothing maps.\n',
    'zek/cli/maint.cc': '// The profiler is not built in.\nint x;\n',
    'zek/value/plain.cc': 'const char *s = "a seam in a string";\n',
    'zek/tests/fake_seam.h': '// tests are not checked\n',
    # A comment ends at its line: the code after it is not read as comment.
    'zek/value/after.cc': '// plain\nconst char *s = "no reader yet";\n',
    'zek/record/record.cc': 'void install_recorder(void (*stop)());\n',
    'zek/tests/t.cc': '',
}


class TreeCase(unittest.TestCase):
    """A made-up tree in a temporary folder, its files given by TREE."""
    TREE = {}

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        for path, text in self.TREE.items():
            self.write(path, text)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, path, text):
        write_tree(self.dir.name, {path: text})


class Seams(TreeCase):
    TREE = TREE

    def check(self, register):
        self.write('scripts/hooks.txt', register)
        return check_hooks.problems(self.dir.name)

    def test_registered_hooks_pass(self):
        found, count = self.check(
            '# comment\n'
            'zek/lang/type_seams.h | lookups: lookups | hook | zek/tests/t.cc\n'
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
            'zek/lang/type_seams.h | lookups: lookups | hook\n'
            'zek/value/plain.cc | a printer | [later] zek/languages/printer.cc | t\n'
            'zek/record/record.cc | a hook | hook | zek/tests/t.cc (its lookups), zek/tests/gone_test.cc\n')
        text = '\n'.join(found)
        self.assertIn('hooks.txt:6: the test zek/tests/gone_test.cc is not in the tree', text)
        self.assertNotIn('zek/tests/t.cc is not', text)
        self.assertIn('zek/languages/printer.cc lies in no folder of the tree', text)
        self.assertIn('zek/remote/regs.cc exists: retire zek/arch/dump.cc', text)
        self.assertIn('zek/gone.h is gone', text)
        self.assertIn('hooks.txt:4: a row is', text)
        # A row without an interface is a hook of an older form.
        self.assertIn('hooks.txt:6: a hook of an older form', text)
        # The malformed row registers nothing: both files of the hook are flagged.
        self.assertIn('zek/lang/type_seams.h: names or describes a seam', text)
        self.assertIn('zek/lang/type_seams.cc: names or describes a seam', text)
        self.assertEqual(len(found), 8)

    def test_not_yet_needs_a_row(self):
        self.write('zek/symtab/reader.cc', 'int f();  // The ECOFF reader does not exist yet.\n')
        found, _ = self.check('')
        self.assertIn('zek/symtab/reader.cc: names or describes a seam', '\n'.join(found))
        self.write('zek/symtab/reader.cc', '// Units still unread are expanded first.\n')
        found, _ = self.check('')
        self.assertNotIn('zek/symtab/reader.cc', '\n'.join(found))


class Interfaces(TreeCase):
    """The registry of installed interfaces: one row each, in a file that
    declares it, installed one way from one module."""

    TREE = {
        'zek/value/answers.h': ('// What the values ask of the symbols.\n'
                                'class symbol_answers {\n public:\n'
                                '  virtual ~symbol_answers() = default;\n};\n'
                                'struct frame_answers {\n  virtual int level();\n};\n'),
        'zek/symtab/answers.cc': 'install_hooks<symbol_answers>(mine);\n',
        'zek/arch/frames.cc': 'install_hooks<frame_answers>(mine);\n',
        'zek/arch/plain.h': 'int plain();\n',
    }

    ROWS = ('zek/value/answers.h | symbol_answers: the symbols | hook | t\n'
            'zek/value/answers.h | frame_answers: the frames | quiet: no frames without a target | t\n')

    def check(self, register):
        self.write('scripts/hooks.txt', register)
        return check_hooks.problems(self.dir.name)[0]

    def test_registered_interfaces_pass(self):
        self.assertEqual(self.check(self.ROWS), [])

    def test_each_fault_is_reported(self):
        self.write('zek/value/more.cc', 'void f() { installed_interface<frame_answers>() = &x; }\n')
        self.write('zek/top/again.cc', 'install_hooks<symbol_answers>(other);\n')
        found = self.check(
            'zek/value/answers.h | symbol_answers: the symbols | hook | t\n'
            'zek/arch/plain.h | frame_answers: the frames | hook | t\n'
            'zek/arch/plain.h | the architecture | hook | t\n'
            'zek/value/answers.h | symbol_answers: the symbols again | silent | t\n')
        text = '\n'.join(found)
        self.assertIn('zek/value/more.cc: puts in answers to frame_answers by assignment', text)
        self.assertIn('symbol_answers: installed from 2 files', text)
        self.assertIn('hooks.txt:2: zek/arch/plain.h does not declare frame_answers', text)
        self.assertIn('hooks.txt:3: a hook of an older form', text)
        self.assertIn('symbol_answers has 2 rows', text)
        self.assertIn('hooks.txt:4: KIND is', text)
        self.assertEqual(len(found), 6)
        for path in ('zek/value/more.cc', 'zek/top/again.cc'):
            os.remove(os.path.join(self.dir.name, path))
        found = self.check('zek/value/answers.h | symbol_answers: the symbols | hook | t\n')
        self.assertEqual(found, ['scripts/hooks.txt: frame_answers has 0 rows: an interface has one'])

    def test_a_hook_s_defaults_raise_unless_its_row_says_why_not(self):
        self.write('zek/value/quiet.h', (
            'class quiet_answers {\n public:\n'
            '  virtual ~quiet_answers() = default;\n'
            '  virtual int pure() = 0;\n'
            '  virtual int inline_quiet() { return 0; }\n'
            '  virtual int inline_raises() { raise_not_supported("x"); }\n'
            '  virtual int level(int depth) const;\n'
            '  virtual int helper();\n'
            '  virtual int hands_over();\n'
            '  virtual void nothing();\n'
            '};\n'))
        self.write('zek/value/quiet.cc', (
            '[[noreturn]] void no_frames() { raise_error("none"); }\n'
            'int quiet_answers::level(int) const { return 0; }\n'
            'int quiet_answers::helper() { no_frames(); }\n'
            'int quiet_answers::hands_over() { return inline_raises(); }\n'
            'void quiet_answers::nothing() {}\n'
            'void f() { install_hooks<quiet_answers>(mine); }\n'))
        row = 'zek/value/quiet.h | quiet_answers: the values | %s | t\n'
        found = self.check(self.ROWS + row % 'hook')
        self.assertEqual(sorted(found), [
            'scripts/hooks.txt:3: quiet_answers::%s answers on its defaults: make it raise '
            '(raise_not_supported), or say why in "hook, quiet: REASON"' % member
            for member in ('inline_quiet', 'level', 'nothing')])
        self.assertEqual(self.check(self.ROWS + row % 'hook, quiet: no values here'), [])
        # Still a hook: the whole program installs it.
        self.write('scripts/hooks.txt', self.ROWS + row % 'hook, quiet: no values here')
        self.assertIn('  X(quiet_answers, false) \\\n',
                      check_hooks.registry(check_hooks.rows(self.dir.name)))

    def test_a_process_wide_setter_of_a_function_pointer_fails(self):
        self.write('zek/arch/setters.h', (
            'using lookup_fn = bool (*)(int regnum);\n'
            'typedef void (*report_fn)(const char *);\n'
            'struct table_ops {\n  int (*create)(int);\n  void (*destroy)(int);\n};\n'
            'struct mixed {\n  int (*create)(int);\n  int size;\n};\n'
            'void set_lookup(lookup_fn fn);\n'
            'void set_report(report_fn fn);\n'
            'table_ops set_table_ops(const table_ops &ops);\n'
            'void set_direct(void (*stop)(int));\n'
            '// void set_commented(void (*fn)());\n'
            'void set_handler(command *c, void (*fn)(int));\n'
            'void set_mixed(const mixed &m);\n'
            'void set_size(int size);\n'
            'inline void reset() { set_lookup(nullptr); }\n'))
        # Only headers declare the program's setters.
        self.write('zek/arch/setters.cc', 'void set_hidden(void (*fn)());\n')
        self.assertEqual(self.check(self.ROWS), [
            'zek/arch/setters.h: set_%s sets a function pointer, a hook of an older form: '
            'declare an interface and install it with install_hooks' % name
            for name in ('direct', 'lookup', 'report', 'table_ops')])

    def test_a_table_of_function_pointers_reached_by_reference_fails(self):
        self.write('zek/dwarf/calls.h', (
            'struct expansion_table {\n  void (*process)(int) = nullptr;\n'
            '  int (*make)(int, int) = nullptr;\n};\n'
            'expansion_table &expansion_calls();\n'
            'struct listing_table {\n  void (*start)();\n};\n'
            'extern listing_table listing_calls;\n'
            # Read-only, or a record with more than pointers: no hook.
            'const expansion_table &fixed_calls();\n'
            'const listing_table listing_defaults = {};\n'
            'struct mixed {\n  void (*start)();\n  int count;\n};\n'
            'mixed &mixed_calls();\n'
            '// expansion_table &commented();\n'))
        self.assertEqual(self.check(self.ROWS), [
            'zek/dwarf/calls.h: %s reaches a table of function pointers anyone may change, a '
            'hook of an older form: declare an interface and install it with install_hooks, '
            'or call the functions directly' % name
            for name in ('expansion_calls', 'listing_calls')])

    def test_answers_installed_by_a_static_initialiser_fail(self):
        self.write('zek/symtab/answers.cc', (
            'namespace {\n'
            '// A comment naming install_hooks<symbol_answers> is not read.\n'
            'const bool symbols_installed = [] {\n'
            '  static mine answers;\n'
            '  install_hooks<symbol_answers>(answers);\n'
            '  return true;\n'
            '}();\n'
            'const bool plain = [] { return count() > 0; }();\n'
            'const bool access_installed = (install_access(), true);\n'
            'const int sum = (count() + 1);\n'
            'const struct frames_installation {\n'
            '  frames_installation() { install_frames(answers); }\n'
            '} frames_installation_;\n'
            'struct not_a_variable {\n'
            '  void f() { install_hooks<symbol_answers>(x); }\n'
            '};\n'
            '}  // namespace\n'
            'void _install_answers() {\n'
            '  static mine answers;\n'
            '  install_hooks<symbol_answers>(answers);\n'
            '}\n'))
        self.write('zek/symtab/modules.txt', '# rows\n4 | zek/answers | - | _install_answers\n')
        self.assertEqual(self.check(self.ROWS), [
            'zek/symtab/answers.cc: %s installs answers from a static initialiser: install '
            "them from the module's installer" % name
            for name in ('access_installed', 'frames_installation', 'symbols_installed')])

    def test_registrations_by_a_static_initialiser_fail(self):
        self.write('zek/mi/resets.cc', (
            'namespace {\n'
            'const bool reset_registered = [] {\n'
            '  register_session_reset([] { state() = {}; });\n'
            '  return true;\n'
            '}();\n'
            'const bool reader_registered = (register_debug_reader(kind, &mine), true);\n'
            'void register_all() { register_symbol_reader(1, &mine); }\n'
            'int counted() { return 1; }\n'
            'const bool all_registered = (register_all(), true);\n'
            'const bool called_registered = register_all();\n'
            'const int plain = counted();\n'
            'const struct resets_registration {\n'
            '  resets_registration() { register_session_reset([] {}); }\n'
            '} resets_registration_;\n'
            '}  // namespace\n'
            'void _initialize_resets() { register_session_reset([] {}); }\n'
            'void _install_resets() {\n'
            '  register_all();\n'
            '  register_session_reset([] {});\n'
            '}\n'))
        self.write('zek/mi/modules.txt', '4 | zek/resets | _initialize_resets | _install_resets\n')
        resets = ('reset_registered', 'resets_registration')
        self.assertEqual(self.check(self.ROWS), [
            "zek/mi/resets.cc: %s registers a session reset from a static initialiser: register "
            "it from the module's installer" % name if name in resets else
            "zek/mi/resets.cc: %s registers from a static initialiser: register from the "
            "module's initialiser or installer" % name
            for name in ('all_registered', 'called_registered', 'reader_registered',
                         'reset_registered', 'resets_registration')] + [
            "zek/mi/resets.cc:%d: registers a session reset outside the module's installer: "
            'register it from the _install_ function, which the unit tests run too' % line
            for line in (3, 13, 16)])

    def test_a_record_declared_in_a_header_registering_from_a_static_initialiser_fails(self):
        # The records' constructors register: in the class, out of it in
        # another file, or through a record derived from one that does.
        self.write('zek/support/resets.h', (
            'struct reset_registration {\n'
            '  template <typename F>\n'
            '  explicit reset_registration(F &&reset) { register_session_reset(reset); }\n'
            '};\n'
            'class later_registration {\n'
            ' public:\n'
            '  later_registration();\n'
            '};\n'
            'struct derived_registration final : reset_registration {\n'
            '  derived_registration() : reset_registration([] {}) {}\n'
            '};\n'
            'struct plain_record {\n'
            '  explicit plain_record(int n) : count(n) {}\n'
            '  int count;\n'
            '};\n'))
        self.write('zek/support/resets.cc', (
            'later_registration::later_registration() { register_debug_reader(1, this); }\n'))
        self.write('zek/value/uses.cc', (
            'namespace {\n'
            'const reset_registration value_reset([] { values().clear(); });\n'
            'later_registration later;\n'
            'static const derived_registration derived;\n'
            'const plain_record plain(3);\n'
            '// const reset_registration commented([] {});\n'
            'reset_registration made_by(int n) { return reset_registration([n] {}); }\n'
            'std::vector<int> &values() {\n'
            '  static std::vector<int> list;\n'
            '  static reset_registration local_reset([] { list.clear(); });\n'
            '  return list;\n'
            '}\n'
            '}  // namespace\n'
            'void _install_uses() { register_session_reset([] { values().clear(); }); }\n'))
        self.write('zek/value/modules.txt', '4 | zek/uses | - | _install_uses\n')
        self.assertEqual(self.check(self.ROWS), [
            "zek/value/uses.cc: later registers from a static initialiser: register from the "
            "module's initialiser or installer" if name == 'later' else
            "zek/value/uses.cc: %s registers a session reset from a static initialiser: register "
            "it from the module's installer" % name
            for name in ('derived', 'later', 'local_reset', 'value_reset')] + [
            "zek/support/resets.h:3: registers a session reset outside the module's installer: "
            'register it from the _install_ function, which the unit tests run too'])

    def test_answers_swapped_by_hand_fail(self):
        self.write('zek/lang/swaps.cc', (
            '// frame_answers *&slot = installed_interface<frame_answers>(); is not read.\n'
            'void f() {\n'
            '  frame_answers *&slot = installed_interface<frame_answers>();\n'
            '  slot = &mine;\n'
            '  std::swap(installed_interface<symbol_answers>(), other);\n'
            '  return installed_interface<frame_answers>()->level();\n'
            '}\n'
            'void g() { scoped_hooks<frame_answers> refused(mine); }\n'))
        self.assertEqual(self.check(self.ROWS), [
            'zek/lang/swaps.cc: swaps the answers to %s by hand: put them in for the scope '
            'with scoped_hooks<%s>' % (name, name)
            for name in ('frame_answers', 'symbol_answers')])

    def test_an_installer_no_module_names_fails(self):
        self.write('zek/symtab/answers.cc', (
            'void _install_answers() { install_hooks<symbol_answers>(mine); }\n'
            '// void _install_commented() {}\n'
            'void _install_listed() {}\n'
            'void call() { _install_answers(); }\n'))
        self.write('zek/symtab/modules.txt', (
            '# POSITION | MODULE | FUNCTION [| INSTALLERS]\n'
            '3 | zek/listed | _initialize_listed | _install_other _install_listed\n'
            '4 | zek/named | _install_answers\n'))
        self.assertEqual(self.check(self.ROWS), [
            'zek/symtab/answers.cc: _install_answers is no installer of a module: name it in '
            'its row of modules.txt'])

    def test_the_registry_names_each_interface_and_whether_it_may_stay_quiet(self):
        self.write('scripts/hooks.txt', self.ROWS)
        text = check_hooks.registry(check_hooks.rows(self.dir.name))
        self.assertIn('#include "zek/value/answers.h"\n', text)
        self.assertIn('  X(symbol_answers, false) \\\n  X(frame_answers, true) \\\n', text)
        out = os.path.join(self.dir.name, 'registry.inc')
        self.assertEqual(check_hooks.main(['check_hooks.py', '--registry', out, self.dir.name]), 0)
        with open(out) as f:
            self.assertEqual(f.read(), text)


if __name__ == '__main__':
    unittest.main()
