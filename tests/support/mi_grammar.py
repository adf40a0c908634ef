#!/usr/bin/env python3
"""The machine interface's output grammar, as a checker of single lines.

A line (without its newline) is one of:
  the prompt          "(zek) "
  a result record     [token] "^" class ("," result)*
                      class: done, running, connected, error, exit
  an async record     [token] ("*" | "+" | "=") name ("," result)*
  a stream record     ("~" | "@" | "&") c-string
  result: name "=" value      value: c-string | tuple | list
  tuple:  "{}" | "{" result ("," result)* "}"
  list:   "[]" | "[" value ("," value)* "]" | "[" result ("," result)* "]"
  c-string: '"' (a byte other than '"', '\\' and control bytes | '\\' escape) '"'
Three forms the front ends know are accepted besides: a tuple of bare
c-strings (a breakpoint's script={"silent",...}), the bare word "end"
closing a traceframe-changed notification, and the version-2 table body
where a multi-location breakpoint's result is followed by its locations'
bare tuples (body=[bkpt={...},{...}]).

As a program: mi_grammar.py PATH... checks every "-> " (and "2-> ") line of the
transcripts given, and of every *.mi file under a folder given (build
trees, which hold a CMakeCache.txt, are skipped), at least one in all (placeholders replaced by values of their kind; each @ANY@ by
each of a few texts, one choice of which must fit) and prints each line that is not
grammatical; the status is 1 when there was one.  "-| " lines, written
by a child program and not by the debugger, are not checked.
"""
import itertools
import os
import re
import sys

RESULT_CLASSES = ("done", "running", "connected", "error", "exit")
NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_-]*")
TOKEN = re.compile(r"[0-9]*")
ESCAPES = set("abtnfre\"\\")


class _Parser:
    def __init__(self, text):
        self.text = text
        self.pos = 0

    def peek(self):
        return self.text[self.pos] if self.pos < len(self.text) else ""

    def take(self, char):
        if self.peek() != char:
            raise ValueError("expected %r at column %d" % (char, self.pos + 1))
        self.pos += 1

    def name(self):
        m = NAME.match(self.text, self.pos)
        if not m:
            raise ValueError("expected a name at column %d" % (self.pos + 1))
        self.pos = m.end()
        return m.group(0)

    def cstring(self):
        self.take('"')
        while True:
            c = self.peek()
            if c == "":
                raise ValueError("unterminated c-string")
            self.pos += 1
            if c == '"':
                return
            if ord(c) < 0x20 or c == "\x7f":
                raise ValueError("raw control byte in a c-string at column %d" % self.pos)
            if c == "\\":
                e = self.peek()
                if e in ESCAPES:
                    self.pos += 1
                elif re.match(r"[0-7]{3}", self.text[self.pos:self.pos + 3]):
                    self.pos += 3
                else:
                    raise ValueError("bad escape at column %d" % self.pos)

    def value(self):
        c = self.peek()
        if c == '"':
            self.cstring()
        elif c == "{":
            self.tuple()
        elif c == "[":
            self.list()
        else:
            raise ValueError("expected a value at column %d" % (self.pos + 1))

    def result(self):
        self.name()
        self.take("=")
        self.value()

    def tuple(self):
        self.take("{")
        if self.peek() == "}":
            self.pos += 1
            return
        bare = self.peek() == '"'  # script={"silent",...}
        while True:
            self.cstring() if bare else self.result()
            if self.peek() != ",":
                break
            self.pos += 1
        self.take("}")

    def list(self):
        self.take("[")
        if self.peek() == "]":
            self.pos += 1
            return
        named = NAME.match(self.text, self.pos) is not None
        while True:
            if named and self.peek() == "{":
                self.tuple()  # a version-2 breakpoint location
            else:
                self.result() if named else self.value()
            if self.peek() != ",":
                break
            self.pos += 1
        self.take("]")

    def results(self, record):
        while self.pos < len(self.text):
            self.take(",")
            if record == "traceframe-changed" and self.text[self.pos:] == "end":
                self.pos = len(self.text)
                return
            self.result()


def check_line(line):
    """None when LINE is grammatical, else what is wrong with it."""
    if line == "(zek) ":
        return None
    p = _Parser(line)
    try:
        c = p.peek()
        if c in "~@&" and c:
            p.pos += 1
            p.cstring()
            if p.pos != len(line):
                raise ValueError("text after a stream record's c-string")
            return None
        p.pos = TOKEN.match(line).end()
        c = p.peek()
        if c == "^":
            p.pos += 1
            cls = p.name()
            if cls not in RESULT_CLASSES:
                raise ValueError("unknown result class %r" % cls)
            p.results(cls)
        elif c and c in "*+=":
            p.pos += 1
            p.results(p.name())
        else:
            raise ValueError("not a record")
    except ValueError as e:
        return str(e)
    return None


# Values standing for a transcript's placeholders; @ANY@ takes each of
# ANY_SAMPLES in turn (nothing, a c-string's text, list elements).
SAMPLES = {"@ADDR@": "0x1f", "@NUM@": "7", "@PATH@": "/p", "@TIME@": "0.5"}
ANY_SAMPLES = ("", "x", '{a="1"},', '{a="1"}', '"1",', 'a="1",')


def check_expected(text):
    """None when the expected line TEXT fits the grammar for some value of
    its placeholders, else what is wrong with it."""
    for name, sample in SAMPLES.items():
        text = text.replace(name, sample)
    pieces = text.split("@ANY@")
    why = None
    for fill in itertools.product(ANY_SAMPLES, repeat=len(pieces) - 1):
        why = check_line("".join(p + f for p, f in zip(pieces, fill + ("",))))
        if why is None:
            return None
    return why


def transcripts(paths):
    for path in paths:
        if not os.path.isdir(path):
            if not os.path.isfile(path):
                sys.exit("mi_grammar: no such transcript: %s" % path)
            yield path
            continue
        for top, dirs, files in os.walk(path):
            if "CMakeCache.txt" in files:
                dirs[:] = []
                continue
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(files):
                if name.endswith(".mi"):
                    yield os.path.join(top, name)


def main(paths):
    bad = 0
    seen = 0
    for path in transcripts(paths):
        seen += 1
        with open(path, encoding="utf-8") as f:
            for lineno, text in enumerate(f.read().split("\n"), 1):
                if not text.startswith(("-> ", "2-> ")):
                    continue
                text = text.split(" ", 1)[1]
                why = check_expected(text)
                if why:
                    print("%s:%d: %s\n  %s" % (path, lineno, why, text))
                    bad += 1
    if not seen:
        print("mi_grammar: no transcript under %s" % " ".join(paths))
        return 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
