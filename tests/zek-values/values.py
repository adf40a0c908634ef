#!/usr/bin/env python3
"""The value oracle: builds one program of data/ for one build, runs it
on qemu's LEON3 board for the values it prints at its marks, then stops the
debugger at each mark on a fresh board and compares every answer.

  values.py BIN_DIR SOURCE BUILD BASELINE [-v] [--llvm-corrections=MODE]

BUILD is OPT-FLOAT-CPU, e.g. O2-soft-v8: OPT one of O0 O1 O2 Os O3, FLOAT
hard or soft, CPU leon3 or v8.  A marked line carries a comment
/*BP TOKEN ...*/ and prints "M LINE" then "V name=value" lines (marks.h).
Tokens:
  EXPR           print EXPR
  args:a,b       info args, the values of a and b
  locals:a,b     info locals, the same
  bt:a,b         bt full, a and b in the innermost frame (line and locals)
  up:EXPR        up, print EXPR, down; the program prints "V up:EXPR=..."
                 before the call, for the next mark
  finish         finish, the value returned; the program prints "V ret=..."
  entry:f:a,b    before the mark, stopped on f's first instruction (break
                 *f): info args, the values of a and b, which f must not
                 change before the mark
A D or Rust SOURCE (.d, .rs) is compiled by LDC or rustc for the build and
linked by the driver with data/llvm_main.c, which runs its values_main.
--llvm-corrections=MODE sets the debugger's "maintenance set dwarf
llvm-corrections" (on, the default; off: every unit's DWARF read as
written; all: the driver's units corrected too, as clang's own), for
comparing the answers; the baseline's line for such a row names the build
as BUILD/MODE.
Every value the program printed under an answer's name is compared: equal,
<optimized out>, wrong, or unreached (no symbol, no frame, no such member,
an error).  A variable shown <optimized out> whole is also counted as given
up where its location (as `info address` shows it) covers the frame's pc.
The row fails on a wrong or unreached value, and on fewer equal values
than the row's line in BASELINE ("PROGRAM BUILD EQUAL").  Exits 0 when the
row holds, 1 when it fails, 77 when clang (or the program's own compiler)
is missing.
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "zek-remote"))
from qemu_session import end_board, start_board  # noqa: E402

OPTS = ("O0", "O1", "O2", "Os", "O3")
FLOATS = ("hard", "soft")
CPUS = ("leon3", "v8")
# Hang guards only: each step takes seconds.
BUILD_TIMEOUT = 600
RUN_TIMEOUT = 300
DEBUG_TIMEOUT = 1200


class Failure(Exception):
    pass


def driver_flags(build):
    parts = build.split("-")
    if len(parts) != 3 or parts[0] not in OPTS or parts[1] not in FLOATS or parts[2] not in CPUS:
        raise Failure("unknown build %r (OPT-FLOAT-CPU, e.g. O2-soft-v8)" % build)
    flags = ["-" + parts[0], "-mcpu=" + parts[2], "-g", "-qrtems"]
    if parts[1] == "soft":
        flags.append("-msoft-float")
    return flags


def read_marks(source):
    marks = {}
    with open(source, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = re.search(r"/\*BP (.*?)\*/", line)
            if m:
                marks[number] = m.group(1).split()
    if not marks:
        raise Failure("%s has no marked line" % source)
    return marks


RUST_OPT_LEVELS = {"O0": "0", "O1": "1", "O2": "2", "Os": "s", "O3": "3"}


def compile_other(source, build_name, work):
    """A D or Rust source compiled by its own compiler into an object in
    work; None for a C or C++ source, which the driver compiles."""
    name = os.path.basename(source)
    stem, ext = os.path.splitext(name)
    opt, float_abi, cpu = build_name.split("-")
    if ext == ".d":
        compiler = shutil.which("ldc2")
        argv = [compiler, "-mtriple=sparc-unknown-elf", "-mcpu=" + cpu, "-betterC", "-g",
                "-" + opt, "-c", "-of=" + stem + ".o", name]
        if float_abi == "soft":
            argv.append("-float-abi=soft")
    elif ext == ".rs":
        compiler = shutil.which("rustc")
        argv = [compiler, "--edition", "2021", "--crate-name", stem, "--crate-type", "lib",
                "--target", "sparc-unknown-none-elf", "-C", "opt-level=" + RUST_OPT_LEVELS[opt],
                "-g", "-C", "panic=abort", "-C", "target-cpu=" + cpu, "-C",
                "overflow-checks=off", "--emit", "obj", "-o", stem + ".o", name]
        if float_abi == "soft":
            argv += ["-C", "target-feature=+soft-float"]
    else:
        return None
    if not compiler:
        print("%s is missing: the %s program cannot be built" % (
            "ldc2" if ext == ".d" else "rustc", ext))
        sys.exit(77)
    # rustc's crate declares the few lang items it needs itself.
    env = dict(os.environ, RUSTC_BOOTSTRAP="1", LC_ALL="C")
    r = subprocess.run(argv, cwd=work, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=BUILD_TIMEOUT)
    if r.returncode != 0:
        raise Failure("the compiler failed (status %d): %s\n%s" % (
            r.returncode, " ".join(argv), (r.stdout + r.stderr).decode("utf-8", "replace")))
    return stem + ".o"


def build(bin_dir, source, build_name, work):
    clang = shutil.which("clang")
    if not clang:
        print("clang is missing: the compiler proper's stand-in cannot run")
        sys.exit(77)
    here = os.path.dirname(os.path.abspath(source))
    name = os.path.basename(source)
    shutil.copy(source, os.path.join(work, name))
    shutil.copy(os.path.join(here, "marks.h"), os.path.join(work, "marks.h"))
    driver_flags(build_name)  # the build's name checked before any compiler runs
    other = compile_other(source, build_name, work)
    if other:
        shutil.copy(os.path.join(here, "llvm_main.c"), os.path.join(work, "llvm_main.c"))
    tmp = os.path.join(work, "tmp")
    os.makedirs(tmp)
    env = {"PATH": "/nonexistent", "TMPDIR": tmp, "LC_ALL": "C", "KESSA_CLANG": clang}
    for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if key in os.environ:
            env[key] = os.environ[key]
    if name.endswith(".cc"):
        argv = [os.path.join(bin_dir, "ocra++"), "-fno-exceptions", "-fno-rtti"]
    else:
        argv = [os.path.join(bin_dir, "ocra")]
    argv += driver_flags(build_name) + (["llvm_main.c", other] if other else [name]) + ["-o", "prog"]
    r = subprocess.run(argv, cwd=work, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=BUILD_TIMEOUT)
    if r.returncode != 0:
        raise Failure("the driver failed (status %d): %s\n%s" % (
            r.returncode, " ".join(argv), (r.stdout + r.stderr).decode("utf-8", "replace")))
    return os.path.join(work, "prog")


def run_plain(prog):
    r = subprocess.run(["qemu-system-sparc", "-M", "leon3_generic", "-display", "none", "-monitor",
                        "none", "-serial", "stdio", "-kernel", prog],
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=RUN_TIMEOUT)
    return r.stdout.decode("utf-8", "replace")


def read_groups(serial, marks):
    """The program's marks in the order it reached them, each with the values
    printed there; "up:" values belong to the mark after them."""
    groups = []
    pending = {}
    for text in serial.splitlines():
        m = re.match(r"M (\d+)$", text)
        if m:
            line = int(m.group(1))
            if line not in marks:
                raise Failure("the program printed mark %d, which has no /*BP*/ comment" % line)
            groups.append((line, dict(pending)))
            pending = {}
            continue
        m = re.match(r"V (\S+?)=(.*)$", text)
        if m:
            if m.group(1).startswith("up:"):
                pending[m.group(1)] = m.group(2)
            elif not groups:
                raise Failure("the program printed %s before its first mark" % m.group(1))
            else:
                groups[-1][1].setdefault(m.group(1), m.group(2))
    if not any(t.startswith("END") for t in serial.splitlines()):
        raise Failure("the program did not end (no END line): %r" % serial[-500:])
    unreached = sorted(set(marks) - {line for line, _ in groups})
    if unreached:
        raise Failure("the program never reached marked lines %s" % unreached)
    return groups


def entry_function(token):
    """The function an entry token stops in, or None for any other token."""
    kind, _, rest = token.partition(":")
    function, _, names = rest.partition(":")
    return function if kind == "entry" and function and names else None


def query_commands(token):
    if token == "finish":
        return ["finish"]
    if entry_function(token):
        return ["tbreak *" + entry_function(token), "continue", "info args"]
    kind, _, rest = token.partition(":")
    if rest and kind in ("args", "locals", "bt", "up"):
        return {"args": ["info args"], "locals": ["info locals"], "bt": ["bt full"],
                "up": ["up", "print " + rest, "down"]}[kind]
    return ["print " + token]


def asked_variable(token):
    """The variable a token shows whole, for the count of values given up
    where their location covers the pc; None for any other token."""
    if token == "finish":
        return None
    kind, _, rest = token.partition(":")
    if kind == "up":
        token = rest
    return token if re.fullmatch(r"[A-Za-z_]\w*", token) else None


def token_variables(token):
    """The variables whose locations a token's answer is checked against."""
    kind, _, rest = token.partition(":")
    if entry_function(token):
        names = rest.partition(":")[2].split(",")
    elif kind in ("args", "locals", "bt") and rest:
        names = rest.split(",")
    else:
        names = [asked_variable(token)]
    return [n for n in names if n and re.fullmatch(r"[A-Za-z_]\w*", n)]


def coverage_commands(token, k, j):
    """After a token's question, in the frame it asked: the pc and where
    each of its variables is located."""
    names = token_variables(token)
    if not names:
        return []
    argv = ["-ex", "echo @@C %d %d\\n" % (k, j), "-ex", "print/x $pc"]
    for name in names:
        argv += ["-ex", "info address " + name]
    return argv


def describe(token):
    """The commands a token runs, as the report names them."""
    return "; ".join(c for c in query_commands(token) if c != "down")


def debug(zek, prog, base, groups, marks, work, corrections="on"):
    """One debugger session over every mark.  Returns the output after each
    mark's stop {mark index: text}, after each query {(mark index, token
    index): text}, what the program printed under the debugger, and the
    whole session."""
    serial = os.path.join(work, "serial.out")
    port, qemu = start_board(prog, serial)
    argv = [zek, "-nx", "-batch"]
    if corrections != "on":
        argv += ["-iex", "maintenance set dwarf llvm-corrections " + corrections]
    argv += ["-ex", "target remote 127.0.0.1:%d" % port]

    def ask(k, j, token):
        argv.extend(["-ex", "echo @@Q %d %d\\n" % (k, j)])
        for command in query_commands(token):
            # Where the caller's variables are, asked in the caller's frame.
            if command == "down":
                argv.extend(coverage_commands(token, k, j))
            argv.extend(["-ex", command])
        if "down" not in query_commands(token):
            argv.extend(coverage_commands(token, k, j))

    for k, (line, _) in enumerate(groups):
        # The function's entry comes before the mark's own stop.
        for j, token in enumerate(marks[line]):
            if entry_function(token):
                ask(k, j, token)
        argv += ["-ex", "echo @@S %d\\n" % k, "-ex", "tbreak %s:%d" % (base, line), "-ex", "continue",
                 "-ex", "echo @@P %d\\n" % k, "-ex", "print/x $pc"]
        for j, token in enumerate(marks[line]):
            if not entry_function(token):
                ask(k, j, token)
    argv += ["-ex", "echo @@E\\n", "-ex", "delete", "-ex", "continue", prog]
    try:
        r = subprocess.run(argv, cwd=work, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=DEBUG_TIMEOUT)
    finally:
        end_board(qemu)
    out = r.stdout.decode("utf-8", "replace")
    stops, answers = {}, {}
    for m in re.finditer(r"^@@([SQCPE])([ \d]*)\n(.*?)(?=^@@[SQCPE]|\Z)", out, re.M | re.S):
        numbers = tuple(int(n) for n in m.group(2).split())
        if m.group(1) == "S":
            stops[numbers[0]] = m.group(3)
        elif m.group(1) == "Q":
            answers[numbers] = m.group(3)
        elif m.group(1) == "C":
            answers[("where",) + numbers] = m.group(3)
        elif m.group(1) == "P":
            answers[("pc", numbers[0])] = m.group(3)
    # The debugger's own faults fail the row, whatever the values.
    fault = re.search(r"^.*(AddressSanitizer|LeakSanitizer|runtime error:|"
                      r"A problem internal to ZEK).*$", out, re.M)
    if fault or r.returncode != 0:
        raise Failure("the debugger failed (status %d): %s" % (
            r.returncode, fault.group(0) if fault else out[-2000:]))
    with open(serial, encoding="utf-8", errors="replace") as f:
        under = f.read()
    return stops, answers, under, out


# ---- the debugger's value texts ----

def skip_scalar(s, i):
    """End of a scalar starting at s[i]: the next ',', '}' or repeat count
    outside quotes, parentheses and angle brackets."""
    depth = 0
    while i < len(s):
        c = s[i]
        if c in "\"'":
            i += 1
            while i < len(s) and s[i] != c:
                i += 2 if s[i] == "\\" else 1
        elif c in "(<":
            depth += 1
        elif c in ")>":
            depth = max(0, depth - 1)
        elif depth == 0 and (c in ",}" or REPEATS.match(s, i)):
            break
        i += 1
    return min(i, len(s))


MEMBER = re.compile(r"([A-Za-z_][\w:]*|<[^>]*>) = ")
REPEATS = re.compile(r" <repeats (\d+) times>")


def parse_value(s, i, path, leaves):
    """Parses the value at s[i] into leaves {path: scalar text}; returns the
    index after it."""
    if i >= len(s) or s[i] != "{":
        end = skip_scalar(s, i)
        leaves[path] = s[i:end].strip()
        return end
    i += 1
    index = 0
    while i < len(s) and s[i] != "}":
        m = MEMBER.match(s, i)
        if m:
            child = path + "." + m.group(1)
            i = m.end()
        else:
            child = "%s[%d]" % (path, index)
        i = parse_value(s, i, child, leaves)
        m = REPEATS.match(s, i)
        if m:
            for n in range(1, int(m.group(1))):
                for k, v in list(leaves.items()):
                    if k == child or k.startswith(child + ".") or k.startswith(child + "["):
                        leaves["%s[%d]%s" % (path, index + n, k[len(child):])] = v
            index += int(m.group(1)) - 1
            i = m.end()
        index += 1
        if s.startswith(", ", i):
            i += 2
        elif i < len(s) and s[i] != "}":
            raise ValueError("unexpected %r" % s[i:i + 20])
    if i >= len(s):
        raise ValueError("no closing brace")
    return i + 1


REFERENCE = re.compile(r"^(\([^()]*\) )?@0x[0-9a-fA-F]+: ")


INCOMPLETE = re.compile(r'", <incomplete sequence ((?:\\[0-7]{1,3})+)>')


def leaves_of(text, path):
    # A reference's address goes; a string's last bytes the host's charset
    # could not show go back into it.
    text = INCOMPLETE.sub(r'\1"', REFERENCE.sub("", text.strip()))
    leaves = {}
    end = parse_value(text, 0, path, leaves)
    if text[end:].strip():
        raise ValueError("text after the value: %r" % text[end:])
    return leaves


NAMED_ESCAPES = {"n": 10, "t": 9, "r": 13, "a": 7, "b": 8, "f": 12, "v": 11, "e": 27, "\\": 92,
                 '"': 34, "'": 39}


def string_bytes(text):
    """The bytes of a C string literal as the debugger prints a char array."""
    m = re.match(r'^"((?:[^"\\]|\\.)*)"$', text)
    if not m:
        return None
    body, out, i = m.group(1), [], 0
    while i < len(body):
        octal = re.compile(r"\\([0-7]{1,3})").match(body, i)
        if octal:
            out.append(int(octal.group(1), 8) & 0xff)
            i = octal.end()
        elif body[i] == "\\" and body[i + 1] in NAMED_ESCAPES:
            out.append(NAMED_ESCAPES[body[i + 1]])
            i += 2
        elif body[i] == "\\":
            return None
        else:
            out.append(ord(body[i]) & 0xff)
            i += 1
    return out


def as_float(text):
    try:
        return float(text)
    except ValueError:
        return None


def f32(x):
    try:
        return struct.pack(">f", x)
    except (OverflowError, struct.error):
        return None


def same_float(t, z):
    a, b = as_float(t), as_float(z)
    if a is None or b is None:
        return False
    if a == b:
        return True
    # A float the program printed with 9 digits and the debugger more briefly.
    digits = len(re.sub(r"[^0-9]", "", t.split("e")[0]).lstrip("0"))
    return digits <= 9 and f32(a) is not None and f32(a) == f32(b)


def same(t, z):
    """Whether the debugger's scalar z is the value the program printed as t."""
    if t == z:
        return True
    z = re.sub(r"^\((?:[^()]|\([^()]*\))*\) ", "", z)  # a pointer's type
    m = re.match(r"^(-?\d+) '", z)  # a char and its character
    if m:
        z = m.group(1)
    if re.fullmatch(r"0x[0-9a-f]+", t):
        m = re.match(r"^0x[0-9a-f]+", z)
        return bool(m) and int(m.group(0), 16) == int(t, 16)
    if re.fullmatch(r"-?\d+", t):
        return re.fullmatch(r"-?\d+", z) is not None and int(z) == int(t)
    mt = re.fullmatch(r"(\S+) \+ (\S+)i", t)
    if mt:
        mz = re.fullmatch(r"(\S+) \+ (\S+)(?:i| \* I)", z)
        return bool(mz) and same_float(mt.group(1), mz.group(1)) and \
            same_float(mt.group(2), mz.group(2))
    return same_float(t, z)


def under_prefix(names, prefix):
    return sorted(k for k in names
                  if k == prefix or k.startswith(prefix + ".") or k.startswith(prefix + "["))


PARENT = re.compile(r"(\.[^.\[]+|\[\d+\])$")


def leaf_answer(got, name):
    """The debugger's text for one value the program printed: its own leaf, or
    an enclosing one that is <optimized out> or a char array's string."""
    if name in got:
        return got[name]
    holder = name
    while PARENT.search(holder):
        holder = PARENT.sub("", holder)
        z = got.get(holder)
        if z is None:
            continue
        if "<optimized out>" in z:
            return z
        data = string_bytes(z)
        index = re.fullmatch(r"\[(\d+)\]", name[len(holder):])
        if data is not None and index:
            n = int(index.group(1))
            return str(data[n]) if n < len(data) else None
        return None
    return None


def judge(truth, prefix, text, asked=()):
    """[(name, program value, debugger value, verdict)] for every value the
    program printed under prefix, the debugger's answer being text (None:
    no answer); values under a longer name asked at the same mark are
    left to that question."""
    wanted = [k for k in under_prefix(truth, prefix)
              if not any(len(a) > len(prefix) and k in under_prefix([k], a) for a in asked)]
    if not wanted:
        raise Failure("the program printed no value for %s at this mark (it printed %s)" % (
            prefix, ", ".join(sorted(truth)) or "none"))
    if text is None:
        return [(k, truth[k], "(no answer)", "unreached") for k in wanted]
    try:
        got = leaves_of(text, prefix)
    except ValueError as e:
        return [(k, truth[k], text, "unreached (%s)" % e) for k in wanted]
    results = []
    for k in wanted:
        z = leaf_answer(got, k)
        if z is None:
            results.append((k, truth[k], text, "unreached"))
        elif z == "<optimized out>":
            results.append((k, truth[k], z, "optimized out"))
        elif z.startswith("<") or z.startswith("@"):
            results.append((k, truth[k], z, "unreached"))
        else:
            results.append((k, truth[k], z, "equal" if same(truth[k], z) else "WRONG"))
    return results


def value_line(answer):
    m = re.search(r"^\$\d+ = (.*)$", answer, re.M)
    if m:
        return m.group(1)
    # An expression through a value the debugger says is gone.
    return "<optimized out>" if re.search(r"^value has been optimized out$", answer, re.M) else None


def listed(answer, names):
    """{name: value} of `info args`/`info locals` lines."""
    found = {}
    for m in re.finditer(r"^(\w+) = (.*)$", answer, re.M):
        if m.group(1) in names:
            found.setdefault(m.group(1), m.group(2))
    return found


def frame_zero(answer, names):
    """{name: value} of bt full's innermost frame: its line's arguments and
    the locals under it."""
    m = re.search(r"^#0 .*?$(.*?)(?=^#1 |\Z)", answer, re.M | re.S)
    if not m:
        return {}
    head = m.group(0).split("\n")[0]
    found = {}
    a = re.search(r" \((.*)\)( at \S+:\d+)?$", head)
    i, line = 0, a.group(1) if a else ""
    while i < len(line):
        arg = re.compile(r"(\w+)=").match(line, i)
        if not arg:
            break
        try:
            end = parse_value(line, arg.end(), "", {})
        except ValueError:
            break
        found[arg.group(1)] = line[arg.end():end]
        i = end + 2 if line.startswith(", ", end) else len(line)
    for name, value in listed(m.group(1).replace("\n        ", "\n"), names).items():
        found.setdefault(name, value)
    return {name: value for name, value in found.items() if name in names}


def answers_of(token, answer):
    """[(prefix, text or None)] an answer (None: the mark was not reached)
    gives for a token."""
    answer = answer or ""
    if token == "finish":
        m = re.search(r"^Value returned is \$\d+ = (.*)$", answer, re.M)
        return [("ret", m.group(1) if m else None)]
    kind, _, rest = token.partition(":")
    if entry_function(token):
        names = rest.partition(":")[2].split(",")
        # Stopped elsewhere than in the function, nothing it listed counts.
        # Rust names the function in its crate: "rvalues::rwide (".
        stopped = re.search(r"^Temporary breakpoint \d+, (0x[0-9a-f]+ in )?(\w+::)*%s \(" % re.escape(
            entry_function(token)), answer, re.M)
        found = listed(answer, names) if stopped else {}
        return [(name, found.get(name)) for name in names]
    if kind in ("args", "locals", "bt") and rest:
        names = rest.split(",")
        found = frame_zero(answer, names) if kind == "bt" else listed(answer, names)
        return [(name, found.get(name)) for name in names]
    if kind == "up" and rest:
        return [("up:" + rest, value_line(answer))]
    return [(token, value_line(answer))]


def first_pc(text):
    m = re.search(r"^\$\d+ = (0x[0-9a-f]+)$", text or "", re.M)
    return int(m.group(1), 16) if m else None


def located(where, name, pc):
    """Whether `info address NAME` in WHERE names a location for the lookup
    pc PC: its one location, or a range over PC with an expression; None
    when it cannot tell."""
    m = re.search(r'^Symbol "%s" is (.*?)(?=^Symbol "|^No symbol|\Z)' % re.escape(name), where,
                  re.M | re.S)
    if not m:
        return None
    text = m.group(1)
    if not text.startswith("multi-location:"):
        return "optimized out" not in text
    if pc is None:
        return None
    for low, high, what in re.findall(r"^  Range (0x[0-9a-f]+)-(0x[0-9a-f]+): (.*)$", text, re.M):
        if int(low, 16) <= pc < int(high, 16) and what.strip():
            return True
    return False


def given_up_where_located(token, k, j, name, text, answers):
    """Whether a variable the token shows <optimized out> whole has a
    location over the frame's pc.  A caller's frame looks its pc up one
    before the return address, a frame at its own pc at that pc."""
    if (text or "").strip() != "<optimized out>" or name not in token_variables(token):
        return False
    where = answers.get(("where", k, j))
    if where is None:
        return False
    pc = first_pc(where)
    if pc is not None and token.startswith("up:") and pc != first_pc(answers.get(("pc", k))):
        pc -= 1
    return bool(located(where, name, pc))


def read_baseline(path, program, build_name):
    with open(path, encoding="utf-8") as f:
        for text in f:
            fields = text.split()
            if len(fields) == 3 and fields[:2] == [program, build_name]:
                return int(fields[2])
    return None


def compare(source, groups, marks, stops, answers, verbose):
    """Counts of each verdict and the report's lines."""
    base = os.path.basename(source)
    counts = {"equal": 0, "optimized out": 0, "WRONG": 0, "unreached": 0, "located": 0}
    report = []
    for k, (line, truth) in enumerate(groups):
        stop = stops.get(k, "")
        stopped = re.search(r"\b%s:%d\b" % (re.escape(base), line), stop)
        if not stopped:
            report.append("  the stop at line %d (mark %d) was not reached: %s" % (
                line, k, stop.strip()[-300:] or "(no output)"))
        asked = [prefix for token in marks[line] for prefix, _ in answers_of(token, None)]
        for j, token in enumerate(marks[line]):
            answer = answers.get((k, j)) if stopped else None
            for prefix, text in answers_of(token, answer):
                for name, value, got, verdict in judge(truth, prefix, text, asked):
                    kind = verdict.split(" (")[0]
                    counts[kind] += 1
                    variable = prefix[3:] if prefix.startswith("up:") else prefix
                    if kind == "optimized out" and name == prefix and given_up_where_located(
                            token, k, j, variable, text, answers):
                        counts["located"] += 1
                        verdict += " (located)"
                    if verbose or kind != "equal":
                        report.append("  %-13s line %d %s: %s: program %s, zek %s" % (
                            verdict, line, describe(token), name, value, got))
    return counts, report


def main():
    modes = [a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--llvm-corrections=")]
    args = [a for a in sys.argv[1:] if a != "-v" and not a.startswith("--llvm-corrections=")]
    verbose = "-v" in sys.argv[1:]
    corrections = modes[-1] if modes else "on"
    if len(args) != 4 or corrections not in ("on", "off", "all"):
        sys.exit(__doc__)
    bin_dir, source, build_name, baseline_file = [os.path.abspath(a) for a in args[:2]] + args[2:]
    program = os.path.splitext(os.path.basename(source))[0]
    row_build = build_name if corrections == "on" else "%s/%s" % (build_name, corrections)
    row = "%s %s" % (program, row_build)
    try:
        marks = read_marks(source)
        baseline = read_baseline(baseline_file, program, row_build)
        with tempfile.TemporaryDirectory(prefix="zek-values-") as work:
            prog = build(bin_dir, source, build_name, work)
            plain = run_plain(prog)
            groups = read_groups(plain, marks)
            stops, answers, under, out = debug(os.path.join(bin_dir, "zek"), prog,
                                               os.path.basename(source), groups, marks, work,
                                               corrections)
        counts, report = compare(source, groups, marks, stops, answers, verbose)
    except (Failure, OSError, subprocess.TimeoutExpired) as e:
        print("%s: cannot run: %s" % (row, e))
        return 1
    failed = []
    if under != plain:
        failed.append("the program printed something else under the debugger")
        report.append("  plain run:\n%s  under the debugger:\n%s" % (plain, under))
    summary = ("%s: compared %d, equal %d, optimized out %d (%d where located), wrong %d, "
               "unreached %d") % (
        row, sum(counts.values()) - counts["located"], counts["equal"], counts["optimized out"],
        counts["located"], counts["WRONG"], counts["unreached"])
    if counts["WRONG"]:
        failed.append("%d wrong" % counts["WRONG"])
    if counts["unreached"]:
        failed.append("%d unreached" % counts["unreached"])
    if baseline is None:
        failed.append("no line '%s N' in %s" % (row, baseline_file))
    elif counts["equal"] < baseline:
        failed.append("equal %d below the baseline %d" % (counts["equal"], baseline))
    elif counts["equal"] > baseline:
        summary += " (baseline %d: raise it)" % baseline
    if verbose:
        print(out)
    if report:
        print("\n".join(report))
    print(summary + (": FAILED, " + "; ".join(failed) if failed else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
