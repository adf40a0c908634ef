#!/usr/bin/env python3
"""The namespace-scope variable check on snippets: what it must report, and
the declarations it must pass over; and the statics of functions it
counts."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import check_globals  # noqa: E402

REPORTED = [
    ('plain', 'int counter;\n', 'counter'),
    ('initialised', 'std::string name = "a{b;";\n', 'name'),
    ('static', 'static bool seen = false;\n', 'seen'),
    ('anonymous namespace', 'namespace {\nstd::vector<int> rows;\n}\n', 'rows'),
    ('nested namespace', 'namespace a::b {\ninline int level = 2;\n}\n', 'level'),
    ('brace initialised', 'std::map<int, int> table{};\n', 'table'),
    ('array', 'char buffer[64];\n', 'buffer'),
    ('pointer to const', 'const char *last_name = nullptr;\n', None),
    ('after a function', 'void f() { int local = 0; }\nunsigned after;\n', 'after'),
    ('lambda initialiser', 'auto hook = [](int x) { return x; };\n', 'hook'),
    ('constructed from text', 'observable<> changed("changed");\n', 'changed'),
    ('constructed from numbers', 'std::vector<int> slots(4, -1);\n', 'slots'),
    ('pointer to a function', 'void (*begin_hook)() = nullptr;\n', 'begin_hook'),
    ('array of pointers to functions', 'int (*handlers[4])(int);\n', 'handlers'),
    ('const among template arguments',
     'observable<const ptid_t &, CORE_ADDR> call_pre("call_pre");\n', 'call_pre'),
    ('with an attribute', 'event_table events __attribute__((init_priority(101)));\n', 'events'),
    ('after an attribute', '__attribute__((used)) int kept;\n', 'kept'),
]

PASSED_OVER = [
    ('const', 'const int limit = 4;\n'),
    ('constexpr', 'constexpr char names[] = "x";\n'),
    ('static constexpr', 'static constexpr int width = 3;\n'),
    ('function declaration', 'int f(int a, int b);\n'),
    ('function definition', 'static int g() { static int calls; return ++calls; }\n'),
    ('class with members', 'struct s {\n  int member;\n  static int count;\n};\n'),
    ('enum', 'enum class e { a, b };\n'),
    ('extern declaration', 'extern int defined_elsewhere;\n'),
    ('using', 'using list = std::vector<int>;\n'),
    ('template', 'template <typename T> T zero = T();\n'),
    ('comment and string', '// int hidden;\n/* int also; */\nconst char *const t = "int x;";\n'),
    ('preprocessor', '#define DECLARE(x) int x;\n'),
    ('static_assert', 'static_assert(sizeof(int) == 4);\n'),
    ('macro call', 'DEFINE_THING(foo);\n'),
    ('default argument text', 'void help(FILE *f, const char *fill = "");\n'),
    ('macro call with text', 'DEFINE_THING("foo");\n'),
    ('constant pointer to a function', 'void (*const begin_hook)() = start;\n'),
]


def names(text):
    return [check_globals.variable_name(d) for _, d in check_globals.declarations(text)
            if check_globals.variable_name(d) is not None]


class Snippets(unittest.TestCase):
    def test_reported(self):
        for label, text, want in REPORTED:
            with self.subTest(label):
                # `const char *p` is a mutable pointer: reported.
                self.assertEqual(names(text), [want or 'last_name'])

    def test_passed_over(self):
        for label, text in PASSED_OVER:
            with self.subTest(label):
                self.assertEqual(names(text), [])

    def test_line_numbers(self):
        found = [(line, check_globals.variable_name(d))
                 for line, d in check_globals.declarations('// x\n\nint a;\nvoid f();\n  int b;\n')]
        self.assertEqual([p for p in found if p[1]], [(3, 'a'), (5, 'b')])

    def test_files_that_register_a_reset(self):
        cases = [
            ('const session_reset_registration r(clear);\n', True),
            ('const session_snapshot_registration r(config);\n', True),
            ('const session_text_snapshot_registration r(path);\n', True),
            ('register_session_reset([] { n = 0; });\n', True),
            ('register_session_snapshot(config);\n', True),
            ('register_session_text_snapshot(path);\n', True),
            ('zek_session_reset();\n', False),
            ('session_text_registration r(path);\n', False),
            ('register_session_resets(list);\n', False),
        ]
        for text, registers in cases:
            with self.subTest(text):
                self.assertEqual(bool(check_globals.RESETS.search(text)), registers)

    def test_statics_in_functions(self):
        # Each snippet's function-local statics that keep mutable state.
        cases = [
            ('int f() { static int calls; return ++calls; }\n', ['static int calls']),
            ('struct s {\n  static int count;\n  int g() { static std::string last; return 0; }\n};\n',
             ['static std::string last']),
            ('void f() { static const char *cached = nullptr; }\n', ['static const char *cached']),
            ('namespace {\nT &state() {\n  static T record;\n  return record;\n}\n}\n',
             ['static T record']),
            ('void f() { if (x) { static thread_local int depth; } }\n',
             ['static thread_local int depth']),
            ('void f() { static const int limit = 4; static constexpr char n[] = "x"; }\n', []),
            ('void f() { static constexpr const char *names[] = {"a"}; }\n', []),
            ('void f() { static const char *const fixed = "x"; }\n', []),
            ('void f() { int n = static_cast<int>(x); static_assert(true); }\n', []),
            ('static int g();\nstatic int counter;\n', []),
            ('void f() { // static int commented;\n  const char *t = "static int s;"; }\n', []),
        ]
        for text, want in cases:
            with self.subTest(text):
                with tempfile.TemporaryDirectory() as root:
                    os.makedirs(os.path.join(root, 'zek'))
                    with open(os.path.join(root, 'zek', 'a.cc'), 'w') as f:
                        f.write(text)
                    self.assertEqual([d for _, _, d in check_globals.function_statics(root)], want)

    def test_more_statics_than_the_ceiling_fail(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, 'zek'))
            with open(os.path.join(root, 'zek', 'a.cc'), 'w') as f:
                f.write('int f() { static int calls; return ++calls; }\n')
            saved = check_globals.ZEK_STATIC_CEILING
            try:
                check_globals.ZEK_STATIC_CEILING = 1
                self.assertEqual(check_globals.main([root]), 0)
                check_globals.ZEK_STATIC_CEILING = 0
                self.assertEqual(check_globals.main([root]), 1)
            finally:
                check_globals.ZEK_STATIC_CEILING = saved

    def test_allowed_list(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, 'vof'))
            os.makedirs(os.path.join(root, 'scripts'))
            os.makedirs(os.path.join(root, 'vof', 'tests'))
            with open(os.path.join(root, 'vof', 'a.cc'), 'w') as f:
                f.write('int kept;\nint added;\n')
            with open(os.path.join(root, 'vof', 'tests', 't.cc'), 'w') as f:
                f.write('int in_a_test;\n')
            with open(os.path.join(root, 'scripts', 'globals_allowed.txt'), 'w') as f:
                f.write('# comment\nvof/a.cc: kept  # why\n')
            self.assertEqual(check_globals.main([root]), 1)
            with open(os.path.join(root, 'scripts', 'globals_allowed.txt'), 'a') as f:
                f.write('vof/a.cc: added\n')
            self.assertEqual(check_globals.main([root]), 0)
            # A listed name that is gone fails until it is struck.
            with open(os.path.join(root, 'scripts', 'globals_allowed.txt'), 'a') as f:
                f.write('vof/a.cc: removed\n')
            self.assertEqual(check_globals.main([root]), 1)


if __name__ == '__main__':
    unittest.main()
