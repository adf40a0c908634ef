#!/usr/bin/env python3
"""The host-toolchain check on a small made-up build folder: another
compiler, a compile without libc++, a link without lld, a program whose
.comment names another linker and a program that needs a library off the
allowed list are each reported; a clean folder passes.  A stand-in for
quarn prints the dynamic section and .comment each made-up program asks for."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', 'check_host_toolchain.py')

# The stand-in reads "NEEDED lib ..." and "COMMENT text" lines from FILE.desc.
FAKE_QUARN = r'''#!/usr/bin/env python3
import sys
args, path = sys.argv[1:-1], sys.argv[-1]
with open(path + '.desc') as f:
    lines = f.read().splitlines()
if args == ['-d']:
    for line in lines:
        if line.startswith('NEEDED '):
            print(' 0x00000001 (NEEDED)                     Shared library: [%s]' % line[7:])
elif args == ['-p', '.comment']:
    for line in lines:
        if line.startswith('COMMENT '):
            print("  [     0]  %s" % line[8:])
else:
    sys.exit(2)
'''

CLEAN_NEEDS = ['libc++.so.1', 'libc++abi.so.1', 'libunwind.so.1', 'libm.so.6', 'libc.so.6',
               'libpython3.11.so.1.0', 'libreadline.so.8', 'libtinfo.so.6', 'libexpat.so.1',
               'libz.so.1', 'ld-linux-x86-64.so.2']


# The start of an x86-64 ELF file: class 64, machine 62.
HOST_ELF = b'\x7fELF\x02\x01' + bytes(12) + b'\x3e\x00' + bytes(44)


class HostToolchain(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp()
        self.build = os.path.join(self.top, 'build')
        os.makedirs(os.path.join(self.build, 'CMakeFiles', '3.25.1'))
        os.makedirs(os.path.join(self.build, 'bin'))
        self.quarn = os.path.join(self.top, 'quarn')
        with open(self.quarn, 'w') as f:
            f.write(FAKE_QUARN)
        os.chmod(self.quarn, 0o755)
        self.compilers('Clang', 'Clang')
        self.compiles([('a.cc', 'clang++ -stdlib=libc++ -c a.cc')])
        self.links([('bin/zek', '-fuse-ld=lld -rtlib=compiler-rt')])
        self.program('bin/zek', CLEAN_NEEDS, 'Linker: Debian LLD 14.0.6')

    def tearDown(self):
        shutil.rmtree(self.top)

    def compilers(self, c, cxx):
        for lang, ident in (('C', c), ('CXX', cxx)):
            path = os.path.join(self.build, 'CMakeFiles', '3.25.1', 'CMake%sCompiler.cmake' % lang)
            with open(path, 'w') as f:
                f.write('set(CMAKE_%s_COMPILER "/usr/bin/x")\nset(CMAKE_%s_COMPILER_ID "%s")\n'
                        % (lang, lang, ident))

    def compiles(self, rows):
        with open(os.path.join(self.build, 'compile_commands.json'), 'w') as f:
            json.dump([{'directory': self.build, 'command': cmd, 'file': name}
                       for name, cmd in rows], f)

    def links(self, rows):
        with open(os.path.join(self.build, 'build.ninja'), 'w') as f:
            for target, flags in rows:
                f.write('build %s: CXX_EXECUTABLE_LINKER__%s_Debug a.o\n  FLAGS = -g\n'
                        '  LINK_FLAGS = %s\n  TARGET_FILE = %s\n\n'
                        % (target, os.path.basename(target), flags, target))

    def program(self, name, needs, comment):
        path = os.path.join(self.build, name)
        with open(path, 'wb') as f:
            f.write(b'\x7fELF' + bytes(60))
        with open(path + '.desc', 'w') as f:
            f.write(''.join('NEEDED %s\n' % n for n in needs) + 'COMMENT %s\n' % comment)

    def run_check(self, *extra):
        run = subprocess.run([sys.executable, SCRIPT, '--quarn', self.quarn, '--build', self.build]
                             + list(extra), capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_clean_build_passes(self):
        status, out = self.run_check()
        self.assertEqual(status, 0, out)
        self.assertIn('1 C++ compiles, 1 links; 0 problems', out)

    def test_each_fault_is_reported(self):
        cases = [
            ('other compiler', lambda: self.compilers('GNU', 'Clang'),
             'C compiler is GNU, not Clang'),
            ('other C++ library', lambda: self.compiles([('a.cc', 'clang++ -c a.cc')]),
             'a.cc: compiled without -stdlib=libc++'),
            ('other compiler driver', lambda: self.compiles([('a.cc', 'c++ -stdlib=libc++ -c a.cc')]),
             'a.cc: not compiled by clang++'),
            ('link without lld', lambda: self.links([('bin/zek', '-rtlib=compiler-rt')]),
             'bin/zek: linked without -fuse-ld=lld'),
            ('other linker', lambda: self.program('bin/zek', CLEAN_NEEDS, 'GCC: (Debian) 12.2.0'),
             'names no LLD link'),
            ('other C++ run time', lambda: self.program('bin/zek', ['libstdc++.so.6', 'libc.so.6'],
                                                        'Linker: LLD 14.0.6'),
             'needs libstdc++.so.6, which is not an allowed library'),
            ('other support library', lambda: self.program('bin/zek', ['libgcc_s.so.1'],
                                                           'Linker: LLD 14.0.6'),
             'needs libgcc_s.so.1'),
        ]
        for name, spoil, report in cases:
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                spoil()
                status, out = self.run_check()
                self.assertEqual(status, 1, out)
                self.assertIn(report, out)

    def test_installed_tree(self):
        tree = os.path.join(self.top, 'stage')
        os.makedirs(os.path.join(tree, 'bin'))
        for name, needs in (('as', ['libc.so.6']), ('nm', ['libbfd-2.40.so'])):
            path = os.path.join(tree, 'bin', name)
            with open(path, 'wb') as f:
                f.write(HOST_ELF)
            with open(path + '.desc', 'w') as f:
                f.write(''.join('NEEDED %s\n' % n for n in needs))
        # The board's objects are not the host's programs.
        os.makedirs(os.path.join(tree, 'sparc-rtems4.11', 'lib'))
        board = os.path.join(tree, 'sparc-rtems4.11', 'lib', 'crt0.o')
        with open(board, 'wb') as f:
            f.write(b'\x7fELF\x01\x02' + bytes(12) + b'\x00\x02' + bytes(44))
        run = subprocess.run([sys.executable, SCRIPT, '--quarn', self.quarn, '--installed', tree],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 1, run.stdout)
        self.assertIn('bin/nm: needs libbfd-2.40.so', run.stdout)
        self.assertNotIn('bin/as', run.stdout)
        self.assertNotIn('crt0.o', run.stdout)
        self.assertIn('installed: 2 programs and libraries', run.stdout)


if __name__ == '__main__':
    unittest.main()
