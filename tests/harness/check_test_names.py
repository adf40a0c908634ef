#!/usr/bin/env python3
"""Checks the case names of parameterised GoogleTest suites.

Every suite instantiated with values names its cases through a generator
(tests/support/param_name.h), so that CTest lists short names that stay the
same from build to build.  A bare index ("Cases/Suite.Test/3") means a
generator is missing; a very long name is a parameter dump in disguise.
Usage: check_test_names.py TEST_EXECUTABLE...
"""
import re
import subprocess
import sys

LONGEST = 64  # characters of the case name after the last "/"


def case_names(executable):
    listing = subprocess.run([executable, "--gtest_list_tests"], capture_output=True,
                             text=True, check=True).stdout
    suite = ""
    for line in listing.splitlines():
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        elif "/" in suite:
            yield suite + line.split("#")[0].strip()


def main():
    bad = []
    for executable in sys.argv[1:]:
        for name in case_names(executable):
            case = name.rsplit("/", 1)[-1]
            if re.fullmatch(r"\d+", case):
                bad.append(f"{name}: numbered, the suite has no name generator")
            elif len(case) > LONGEST:
                bad.append(f"{name}: case name longer than {LONGEST} characters")
    for line in bad:
        print(line)
    print(f"{len(bad)} badly named cases" if bad else "every parameterised case is named")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
