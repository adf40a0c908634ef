#!/usr/bin/env python3
"""The oracle's comparison on the debugger's value texts: each row is what
the program printed under a name, the debugger's answer and the verdicts."""
import importlib.util
import os
import sys

spec = importlib.util.spec_from_file_location(
    "values", os.path.join(os.path.dirname(os.path.abspath(__file__)), "values.py"))
values = importlib.util.module_from_spec(spec)
spec.loader.exec_module(values)

# (program's values, name asked, debugger's answer, expected verdict per value)
CASES = [
    ({"x": "-5000000000"}, "x", "-5000000000", ["equal"]),
    ({"x": "-5000000000"}, "x", "-705032704", ["WRONG"]),
    ({"x": "1"}, "x", "<optimized out>", ["optimized out"]),
    ({"x": "1"}, "x", None, ["unreached"]),
    ({"x": "1"}, "x", "<error: Cannot access memory at address 0x0>", ["unreached"]),
    # A float printed with 9 digits, the debugger's shorter text; a double is exact.
    ({"f": "0.100000001"}, "f", "0.1", ["equal"]),
    ({"d": "0.10000000000000001"}, "d", "0.10000000149011612", ["WRONG"]),
    ({"d": "-7.5"}, "d", "2.925628662109375", ["WRONG"]),
    ({"z": "1.5 + -2.25i"}, "z", "1.5 + -2.25 * I", ["equal"]),
    ({"z": "1.5 + -2.25i"}, "z", "-2.25 + 1.5 * I", ["WRONG"]),
    ({"c": "107"}, "c", "107 'k'", ["equal"]),
    ({"p": "0x4000f2a8"}, "p", "(const struct rec *) 0x4000f2a8 <g_rec>", ["equal"]),
    ({"p": "0x4000f2a8"}, "p", "0x4000f2ac <g_arr+4>", ["WRONG"]),
    ({"r": "49"}, "r", "(int &) @0x40ffffd4: 49", ["equal"]),
    # Members, elements and a char array printed as a string.
    ({"s.a": "1", "s.in.b": "-2", "s.d": "0.5"}, "s", "{a = 1, in = {b = -2}, d = <optimized out>}",
     ["equal", "optimized out", "equal"]),
    ({"s.a": "1", "s.gone": "3"}, "s", "{a = 1}", ["equal", "unreached"]),
    ({"u.b[0]": "64", "u.b[3]": "219"}, "u", '{i = 1, b = "@I\\017\\333"}', ["equal", "equal"]),
    ({"u.b[3]": "219"}, "u", '{b = "@I\\017", <incomplete sequence \\333>}', ["equal"]),
    ({"a[0]": "0", "a[3]": "7"}, "a", "{0 <repeats 3 times>, 7}", ["equal", "equal"]),
    ({"a[1]": "2"}, "a", "{1, 3}", ["WRONG"]),
    ({"a[0]": "1"}, "a", "{1, 2", ["unreached"]),
]


def main():
    bad = 0
    for truth, prefix, answer, verdicts in CASES:
        got = [v.split(" (")[0] for _, _, _, v in values.judge(truth, prefix, answer)]
        if got != verdicts:
            bad += 1
            print("%s = %r with %r: %s, expected %s" % (prefix, answer, truth, got, verdicts))
    # bt full's innermost frame: arguments from its line, then its locals.
    frame = values.frame_zero("#0  f (a=1, s={x = 2, y = 3}, q=<optimized out>) at f.c:9\n"
                              "        m = 4\n#1  0x40001000 in main () at f.c:20\n        m = 5\n",
                              ["a", "s", "q", "m"])
    if frame != {"a": "1", "s": "{x = 2, y = 3}", "q": "<optimized out>", "m": "4"}:
        bad += 1
        print("bt full frame 0: %r" % frame)
    # An expression through a value that is gone is optimized out, not unreached.
    gone = values.answers_of("n->v", "value has been optimized out\n")
    if gone != [("n->v", "<optimized out>")]:
        bad += 1
        print("print through an optimized-out value: %r" % gone)
    print("%d of %d comparisons as expected" % (len(CASES) + 2 - bad, len(CASES) + 2))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
