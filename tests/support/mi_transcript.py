#!/usr/bin/env python3
"""Runs a machine-interface transcript against the debugger.

Usage: mi_transcript.py [--interp mi3|mi2|...] [--qemu PROGRAM] [--delay MS]
                        [--cut RE N [--cut-armed-by RE N]]
                        [--set NAME=VALUE]... [--tty NAME] ZEK TRANSCRIPT
                        [ZEK ARGUMENTS...]

Starts ZEK --interpreter=INTERP -q -nx [ZEK ARGUMENTS...] in the current
folder and plays TRANSCRIPT: a "<- " line is written to the debugger's
input, a "-> " line must be the next line of its output, character for
character, except for these placeholders:
  @ADDR@  "0x" and hexadecimal digits     @NUM@   decimal digits
  @PATH@  a run of characters other than a double quote
  @TIME@  a decimal number with a point   @ANY@   any characters
In "<- " lines @PORT@ becomes qemu's port and each @NAME@ given with --set
its value.  "<b " sends its text with Python escapes (\\x00, \\xe9) as bytes;
"<* N PREFIX|PIECE|SUFFIX" sends PREFIX, PIECE N times and SUFFIX on one line.
Every line that comes for a "-> " line must also fit the MI output grammar
(mi_grammar.py); a "-| " line expects a line a child program wrote (a
shell command's output), matched the same way but not as a record.
--tty NAME makes a pseudo-terminal (raw) for a second UI: @NAME@ in "<- "
lines becomes its name, "2<- " lines are written to it and "2-> " lines
expect its output, as for the first UI.
"<eof" closes the debugger's input there, so that the "-> " lines after it
expect what the debugger writes on its way out (end of input quits).
"#" lines are comments; "exit N" expects that status (default 0)
after the transcript's end, when the input is closed; any output after the
last "-> " line is a failure.  --qemu starts qemu-system-sparc with the
program held at reset (-S) on a free loopback port, ended by its pid;
with --delay, @PORT@ is a proxy's (delay_proxy.py) that holds each of
qemu's answers MS milliseconds, a slower link.  With --cut, @PORT@ is a
relay's (cut_proxy.py) that closes the line, as when the board dies, at the
N-th request matching RE, counted from the start or, with --cut-armed-by,
after the N-th request matching that RE.

Each line gets a timeout that is only a hang guard.  On a mismatch the
script prints the transcript line, what came, and the output so far, and
exits 1; on success it prints nothing.
"""
import os
import re
import select
import signal
import subprocess
import sys
import time
import tty

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "zek-remote"))
from qemu_session import free_port, wait_for_port  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mi_grammar import check_line  # noqa: E402
import cut_proxy  # noqa: E402
import delay_proxy  # noqa: E402

LINE_TIMEOUT = 300  # a hang guard, far above what any line needs

PLACEHOLDERS = {
    "@ADDR@": r"0x[0-9a-f]+",
    "@NUM@": r"[0-9]+",
    "@PATH@": r'[^"]*',
    "@TIME@": r"[0-9]+\.[0-9]+",
    "@ANY@": r".*",
}


def pattern_of(text):
    out = ""
    i = 0
    while i < len(text):
        for name, regex in PLACEHOLDERS.items():
            if text.startswith(name, i):
                out += regex
                i += len(name)
                break
        else:
            out += re.escape(text[i])
            i += 1
    return re.compile(out + r"\Z", re.S)


def start_qemu(program):
    for _ in range(5):
        port = free_port()
        qemu = subprocess.Popen(
            ["qemu-system-sparc", "-M", "leon3_generic", "-display", "none", "-monitor", "none",
             "-serial", "file:serial.out", "-S", "-gdb", "tcp:127.0.0.1:%d" % port,
             "-kernel", program],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if wait_for_port(port, qemu, 60):
            return qemu, port
        qemu.kill()
        qemu.wait()
    sys.exit("mi_transcript: qemu did not start its stub")


class Reader:
    """Lines of the debugger's output, each waited for under a guard."""

    def __init__(self, fd):
        self.fd = fd
        self.buf = b""
        self.seen = []
        self.ended = False

    def line(self, timeout):
        """The next line; None after the timeout, "" with ended set at the end."""
        end = time.time() + timeout
        while b"\n" not in self.buf:
            if self.ended:
                break
            left = end - time.time()
            if left <= 0:
                return None
            ready, _, _ = select.select([self.fd], [], [], left)
            if not ready:
                continue
            chunk = os.read(self.fd, 65536)
            if not chunk:
                self.ended = True
                break
            self.buf += chunk
        if b"\n" in self.buf:
            head, self.buf = self.buf.split(b"\n", 1)
        else:
            head, self.buf = self.buf, b""
            if not head:
                return ""
        text = head.decode("utf-8", "replace")
        self.seen.append(text)
        return text


def fail(message, reader):
    sys.stdout.write("mi_transcript: %s\n--- output so far ---\n" % message)
    for line in reader.seen:
        sys.stdout.write(line + "\n")
    sys.exit(1)


def main():
    argv = sys.argv[1:]
    interp = "mi3"
    qemu_program = None
    tty_name = None
    delay_ms = None
    cut = arm = None
    values = {}
    while argv and argv[0].startswith("--"):
        option = argv.pop(0)
        if option == "--interp":
            interp = argv.pop(0)
        elif option == "--qemu":
            qemu_program = argv.pop(0)
        elif option == "--tty":
            tty_name = argv.pop(0)
        elif option == "--delay":
            delay_ms = int(argv.pop(0))
        elif option == "--cut":
            cut = (argv.pop(0), int(argv.pop(0)))
        elif option == "--cut-armed-by":
            arm = (argv.pop(0), int(argv.pop(0)))
        elif option == "--set":
            name, _, value = argv.pop(0).partition("=")
            values["@%s@" % name] = value
        else:
            sys.exit("mi_transcript: unknown option %s" % option)
    zek, transcript = argv[0], argv[1]
    zek_args = argv[2:]
    with open(transcript, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()

    tty_master = tty_reader = None
    if tty_name:
        tty_master, slave = os.openpty()
        tty.setraw(slave)
        values["@%s@" % tty_name] = os.ttyname(slave)
        tty_reader = Reader(tty_master)
    qemu = None
    if qemu_program:
        qemu, port = start_qemu(qemu_program)
        if delay_ms is not None:
            port = delay_proxy.start(port, delay_ms / 1000.0)
        if cut is not None:
            port = cut_proxy.start(port, cut[0], cut[1], *(arm or (None, 1)))
        values["@PORT@"] = str(port)
    env = dict(os.environ)
    env.setdefault("LC_ALL", "C")
    proc = subprocess.Popen([zek, "--interpreter=" + interp, "-q", "-nx"] + zek_args,
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, env=env)
    reader = Reader(proc.stdout.fileno())
    status_wanted = 0
    try:
        for lineno, text in enumerate(lines, 1):
            if not text or text.startswith("#"):
                continue
            where = "%s:%d" % (transcript, lineno)
            if text.startswith("2<- ") and tty_master is not None:
                os.write(tty_master, text[4:].encode("utf-8") + b"\n")
            elif text.startswith("2-> ") and tty_reader is not None:
                got = tty_reader.line(LINE_TIMEOUT)
                if got is None:
                    fail("%s: no line from the second UI after %d s; expected\n%s"
                         % (where, LINE_TIMEOUT, text[4:]), tty_reader)
                why = check_line(got)
                if not pattern_of(text[4:]).match(got) or why:
                    fail("%s: the second UI: expected\n%s\ngot\n%s" % (where, text[4:], got),
                         tty_reader)
            elif text == "<eof":
                proc.stdin.close()
            elif text.startswith("<- "):
                sent = text[3:]
                for name, value in values.items():
                    sent = sent.replace(name, value)
                proc.stdin.write(sent.encode("utf-8") + b"\n")
                proc.stdin.flush()
            elif text.startswith("<b "):
                proc.stdin.write(text[3:].encode("latin-1").decode("unicode_escape")
                                 .encode("latin-1") + b"\n")
                proc.stdin.flush()
            elif text.startswith("<* "):
                count, _, rest = text[3:].partition(" ")
                prefix, piece, suffix = rest.split("|", 2)
                proc.stdin.write(prefix.encode("utf-8") + piece.encode("utf-8") * int(count) +
                                 suffix.encode("utf-8") + b"\n")
                proc.stdin.flush()
            elif text.startswith("-> ") or text.startswith("-| "):
                got = reader.line(LINE_TIMEOUT)
                if got is None:
                    fail("%s: no line after %d s; expected\n%s" % (where, LINE_TIMEOUT, text[3:]),
                         reader)
                if not pattern_of(text[3:]).match(got) or (got == "" and reader.ended):
                    fail("%s: expected\n%s\ngot\n%s" % (where, text[3:], got), reader)
                why = check_line(got) if text.startswith("-> ") else None
                if why:
                    fail("%s: not an MI output line (%s):\n%s" % (where, why, got), reader)
            elif text.startswith("exit "):
                status_wanted = int(text[5:])
            else:
                sys.exit("%s: a line must start with '<- ', '-> ', '-| ', 'exit ' or '#'" % where)
        if not proc.stdin.closed:
            proc.stdin.close()
        got = reader.line(LINE_TIMEOUT)
        if got is None:
            fail("no end of output after the transcript", reader)
        if got != "" or not reader.ended:
            fail("output after the transcript's end: %s" % got, reader)
        try:
            status = proc.wait(timeout=LINE_TIMEOUT)
        except subprocess.TimeoutExpired:
            fail("the debugger did not exit", reader)
        if status != status_wanted:
            fail("exit status %d, expected %d" % (status, status_wanted), reader)
        if tty_reader is not None:
            # The debugger has ended: whatever it wrote is in the buffer.
            if not tty_reader.buf and select.select([tty_master], [], [], 0)[0]:
                tty_reader.buf = os.read(tty_master, 65536)
            if tty_reader.buf:
                fail("output on the second UI after the transcript's end: %s"
                     % tty_reader.buf.decode("utf-8", "replace"), tty_reader)
    finally:
        if proc.poll() is None:
            os.kill(proc.pid, signal.SIGKILL)
            proc.wait()
        if qemu is not None:
            os.kill(qemu.pid, signal.SIGKILL)
            qemu.wait()


if __name__ == "__main__":
    main()
