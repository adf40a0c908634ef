#!/usr/bin/env python3
"""The MI output grammar checker (mi_grammar.py) on lines it must accept
and lines it must refuse, each with the reason it is there."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mi_grammar import check_expected, check_line  # noqa: E402

GOOD = [
    "(zek) ",
    "^done",
    '12^done,value="1"',
    '^error,msg="No symbol \\"x\\" in current context.",code="undefined-command"',
    '^done,a={b=[{c="1"},{c="2"}]},x=[],y=[{}]',
    '^done,ids=["1","2"],named=[frame={level="0"},frame={level="1"}]',
    '*stopped,reason="breakpoint-hit",frame={addr="0x10",args=[]},stopped-threads="all"',
    '*running,thread-id="all"',
    '=thread-group-added,id="i1"',
    "=tsv-deleted",
    "=traceframe-changed,end",
    '~"Breakpoint 1, main () at main.c:35\\n"',
    '&"\\t\\351\\000"',
    '@"out"',
    '=breakpoint-created,bkpt={number="1",script={"silent","print x"}}',
    '^done,body=[bkpt={number="1",addr="<MULTIPLE>"},{number="1.1"},{number="1.2"}]',
]

BAD = [
    ("(zek)", "the prompt without its blank"),
    ('=tsv-created,name="tv",initial="5"\\n', "an escaped newline after the last result"),
    ("=traceframe-changed,num=\"0\",tracepoint=\"1\"\\n", "the same on traceframe-changed"),
    ("^finished", "an unknown result class"),
    ('^done,value="a\tb"', "a raw tab inside a c-string"),
    ('^done,value="a\\qb"', "an unknown escape"),
    ('^done,value="open', "an unterminated c-string"),
    ('^done,value="1",', "a comma with no result after it"),
    ('^done,a={b="1"', "an unclosed tuple"),
    ('^done,a=[x="1",["2"]]', "a list mixing results and lists"),
    ('~"text" more', "text after a stream record"),
    ("=tsv-deleted,end", "the bare word outside traceframe-changed"),
    ("local", "a line that is no record"),
    ('^done,1="x"', "a result name that is no name"),
]


def main():
    failures = 0
    for line in GOOD:
        why = check_line(line)
        if why:
            print("refused %r: %s" % (line, why))
            failures += 1
    for line, reason in BAD:
        if check_line(line) is None:
            print("accepted %r (%s)" % (line, reason))
            failures += 1
    # Placeholders of the transcripts: @ANY@ may stand for list elements.
    if check_expected('^done,r=[{n="0"},@ANY@{n="14"},@ANY@]') is not None:
        print("refused @ANY@ standing for list elements")
        failures += 1
    if check_expected('^done,a=@ADDR@') is None:
        print("accepted an address outside a c-string")
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
