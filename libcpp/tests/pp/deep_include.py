#!/usr/bin/env python3
"""A file that includes itself without end: the 200th nested #include is
refused once, with the whole include chain, and the run goes on.
Usage: deep_include.py PPDRIVE (run in a folder holding self.c)."""
import subprocess
import sys

r = subprocess.run([sys.argv[1], '-P', 'self.c'], capture_output=True, timeout=120)
err = r.stderr.decode().splitlines()
out = r.stdout.decode().split()
checks = [
    (r.returncode == 1, 'status %d' % r.returncode),
    (err[:1] == ['In file included from self.c:2,'], 'first line %r' % err[:1]),
    (err.count('                 from self.c:2,') == 197, 'middle lines'),
    (err[-2:] == ['                 from self.c:2:', 'self.c:2: error: #include nested too deeply'],
     'last lines %r' % err[-2:]),
    (len(err) == 200, '%d lines' % len(err)),
    (out == ['x'] * 200, '%d lexemes' % len(out)),
]
failed = [why for ok, why in checks if not ok]
if failed:
    print('deep include: ' + ', '.join(failed))
    sys.exit(1)
