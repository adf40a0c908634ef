#!/usr/bin/env python3
"""The debugger at a terminal against qemu's LEON3 stub: commands that run
the program from a user command or a sourced script, and execution commands
that fail before resuming, each followed by lines typed at the prompt that
must still be read and run; the question before the executable of a
live program is changed; Ctrl-C during a long next or step, which stops
the program with SIGINT every time; the debugger's own CPU time while
the program runs, which must stay a small part of the time waited; and the
first command after "continue &" that needs no target, which runs without
a packet going out.  Each
case builds its fixture (the execution fixture, or data/count.c for the
program that spins) in its own temporary folder and ends its own qemu by
pid.

Usage: qemu_terminal_test.py BIN-DIR SOURCE-DIR"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, HERE)
from pty_driver import PtySession  # noqa: E402
from qemu_session import free_port, wait_for_port  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
TOP = os.path.abspath(sys.argv[2])
PROG_DIR = os.path.join(TOP, "zek", "tests", "data", "prog")
DATA_DIR = os.path.join(HERE, "data")
PROMPT = b"(zek) "
# Hang guards only: each step takes a fraction of this.
WAIT = 60.0
failures = []


def check(name, condition, detail=b""):
    if not condition:
        failures.append(name)
        sys.stdout.write(f"FAIL {name}\n{detail[-600:]!r}\n")
    else:
        sys.stdout.write(f"ok {name}\n")


def build_program(tmp, source_dir=PROG_DIR, name="prog"):
    rt = os.path.join(BIN, "..", "platform", "leon3rt")
    subprocess.run([os.path.join(BIN, "as"), "-Aleon", "-o", name + ".o",
                    os.path.join(source_dir, name + ".s")], cwd=tmp, check=True)
    subprocess.run([os.path.join(BIN, "ld"), "-T", os.path.join(TOP, "platform", "leon3rt",
                                                                "leon3.ld"),
                    "-o", name, os.path.join(rt, "start.o"), name + ".o",
                    os.path.join(rt, "libleon3rt.a")], cwd=tmp, check=True)


class Board:
    """qemu holding the fixture at reset, and the debugger on a terminal."""

    def __init__(self, tmp, source_dir=PROG_DIR, name="prog"):
        for _ in range(5):
            self.port = free_port()
            self.qemu = subprocess.Popen(
                ["qemu-system-sparc", "-M", "leon3_generic", "-display", "none", "-monitor",
                 "none", "-serial", "file:" + os.path.join(tmp, "serial.out"), "-S", "-gdb",
                 "tcp:127.0.0.1:%d" % self.port, "-kernel", os.path.join(tmp, name)],
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if wait_for_port(self.port, self.qemu):
                break
            self.end_qemu()
        else:
            raise RuntimeError("qemu did not start its stub")
        env = {"HOME": tmp, "TERM": "dumb", "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
               "LC_ALL": "C"}
        self.zek = PtySession([os.path.join(BIN, "zek"), "-q", "-nx", "-ex", "set confirm off", "-ex",
                               "directory " + source_dir, "-ex",
                               "target remote :%d" % self.port, name], env, tmp)

    def end_qemu(self):
        if self.qemu.poll() is None:
            os.kill(self.qemu.pid, signal.SIGKILL)
        self.qemu.wait()

    def type(self, line, until=PROMPT):
        """Types a line once the prompt is there; True when `until` then shows."""
        self.zek.send(line + "\n")
        return self.zek.read_until(until, WAIT)

    def close(self):
        try:
            if self.zek.status is None:
                self.zek.send("kill\n")
                self.zek.read_until(PROMPT, WAIT)
                self.zek.send("quit\n")
                self.zek.wait(WAIT)
        finally:
            self.end_qemu()


def then_it_still_runs(name, b):
    """The lines typed after the case are echoed, run, and run the program."""
    out = b.zek.output
    check(name + ": typed-line-runs", b.type("print 40 + 2", b"$") and
          b.zek.read_until(b"= 42\r\n", WAIT), out)
    check(name + ": continue-stops", b.type("tbreak chain", b"Temporary breakpoint") and
          b.zek.read_until(PROMPT, WAIT) and b.type("continue", b"chain (v=3) at prog.c:24")
          and b.zek.read_until(PROMPT, WAIT), b.zek.output)
    check(name + ": no-input-error", b"poll'able" not in b.zek.output and
          b"error detected on stdin" not in b.zek.output and b.zek.status is None,
          b.zek.output)


def case_user_command_steps(tmp, b):
    b.zek.read_until(PROMPT, WAIT)
    b.type("break add")
    b.type("continue", b"Breakpoint 1, add")
    b.zek.read_until(PROMPT, WAIT)
    b.zek.send("define u1\n")
    b.zek.read_until(b">", WAIT)
    b.zek.send("next\n")
    b.zek.read_until(b">", WAIT)
    b.zek.send("end\n")
    b.zek.read_until(PROMPT, WAIT)
    check("user-command-next", b.type("u1", b"14\t  return sum;") and
          b.zek.read_until(PROMPT, WAIT), b.zek.output)
    b.type("delete")
    then_it_still_runs("user-command", b)


def case_sourced_script_runs(tmp, b):
    with open(os.path.join(tmp, "run.cmd"), "w") as f:
        f.write("break add\ncontinue\nnext\n")
    b.zek.read_until(PROMPT, WAIT)
    check("sourced-script-stops", b.type("source run.cmd", b"14\t  return sum;") and
          b.zek.read_until(PROMPT, WAIT), b.zek.output)
    b.type("delete")
    then_it_still_runs("sourced-script", b)


def case_exec_file_asks(tmp, b):
    """Changing the executable under a live program asks first: a no keeps
    the file, a yes attaches the new one."""
    shutil.copy(os.path.join(tmp, "prog"), os.path.join(tmp, "prog2"))
    b.zek.read_until(PROMPT, WAIT)
    b.type("set confirm on")
    check("exec-file-asks", b.type("exec-file prog2", b"A program is being debugged already.\r\n"
                                   b"Are you sure you want to change the file? (y or n) "),
          b.zek.output)
    check("exec-file-refused", b.type("n", b"File not changed.\r\n") and
          b.zek.read_until(PROMPT, WAIT), b.zek.output)
    check("exec-file-kept", b.type("info files", b"/prog', file type") and
          b.zek.read_until(PROMPT, WAIT), b.zek.output)
    b.type("exec-file prog2", b"(y or n) ")
    mark = len(b.zek.output)
    check("exec-file-accepted", b.type("y") and b"File not changed." not in b.zek.output[mark:],
          b.zek.output)
    check("exec-file-changed", b.type("info files", b"/prog2', file type") and
          b.zek.read_until(PROMPT, WAIT), b.zek.output)
    b.type("set confirm off")
    then_it_still_runs("exec-file", b)


# Execution commands that fail before resuming, at the reset pc or at main.
FAILING = [
    ("next-at-reset", None, "next", b"Cannot find bounds of current function"),
    ("finish-at-reset", None, "finish", b"\"finish\" not meaningful in the outermost frame."),
    ("until-at-reset", None, "until", b"Execution is not within a known function."),
    ("advance-unknown", "main", "advance nosuchfn", b"Function \"nosuchfn\" not defined."),
    ("jump-no-line", "main", "jump 9999", b"No line 9999 in the current file."),
]


def failing_case(name, stop_at, command, message):
    def run(tmp, b):
        b.zek.read_until(PROMPT, WAIT)
        if stop_at:
            b.type("tbreak " + stop_at)
            b.type("continue", b"main () at prog.c:30")
            b.zek.read_until(PROMPT, WAIT)
        check(name + ": fails", b.type(command, message) and b.zek.read_until(PROMPT, WAIT),
              b.zek.output)
        then_it_still_runs(name, b)
    run.__name__ = "case_" + name
    return run


def spinning(b):
    """Stops count at its spin loop (line 21) with spin set."""
    b.zek.read_until(PROMPT, WAIT)
    b.type("break 21")
    b.type("continue", b"main () at count.c:21")
    b.zek.read_until(PROMPT, WAIT)
    b.type("set var spin = 1")
    b.type("delete")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


# A stepping command that never leaves the spin loop's line, interrupted
# a second after it starts, several times over: the interrupt often came
# while a step's stop was already on its way, and was dropped with it.
INTERRUPTED = [("next", 5), ("step", 3)]


def interrupted_case(command, rounds):
    def run(tmp, b):
        spinning(b)
        for i in range(rounds):
            b.zek.send(command + "\n")
            time.sleep(1.0)
            b.zek.send("\x03")
            check("interrupt-%s-%d" % (command, i),
                  b.zek.read_until(b"Program received signal SIGINT, Interrupt.", WAIT) and
                  b.zek.read_until(b"count.c:21", WAIT) and b.zek.read_until(PROMPT, WAIT),
                  b.zek.output)
        check("interrupt-%s: still-spins" % command,
              b.type("print spin", b"= 1") and b.zek.read_until(PROMPT, WAIT), b.zek.output)
    run.__name__ = "case_interrupt_" + command
    run.fixture = (DATA_DIR, "count")
    return run


def case_idle_while_running(tmp, b):
    """While the program spins under continue, the debugger waits for the
    stop reply blocked: its CPU time over a few seconds is a small part of
    them (it was all of them when it polled without waiting)."""
    spinning(b)
    b.zek.send("continue\n")
    b.zek.read_until(b"Continuing.", WAIT)
    time.sleep(0.5)
    cpu0, wall0 = cpu_seconds(b.zek.pid), time.monotonic()
    time.sleep(4.0)
    cpu, wall = cpu_seconds(b.zek.pid) - cpu0, time.monotonic() - wall0
    sys.stdout.write("cpu %.3f s over %.3f s\n" % (cpu, wall))
    check("idle-while-running", cpu < 0.05 * wall, b"cpu %.3f s" % cpu)
    b.zek.send("\x03")
    check("idle-while-running: interrupted",
          b.zek.read_until(b"Program received signal SIGINT, Interrupt.", WAIT) and
          b.zek.read_until(PROMPT, WAIT), b.zek.output)


case_idle_while_running.fixture = (DATA_DIR, "count")

def case_reconnect_after_interrupt(tmp, b):
    """Ctrl-C stops a program run in the foreground; after a disconnect, the
    stop found on connecting again is told as a connection's, not as the
    trap's signal."""
    spinning(b)
    b.zek.send("continue\n")
    b.zek.read_until(b"Continuing.", WAIT)
    time.sleep(0.5)
    b.zek.send("\x03")
    b.zek.read_until(b"Program received signal SIGINT, Interrupt.", WAIT)
    b.zek.read_until(PROMPT, WAIT)
    b.type("disconnect")
    mark = len(b.zek.output)
    b.type("target remote :%d" % b.port, b"count.c:21")
    b.zek.read_until(PROMPT, WAIT)
    said = b.zek.output[mark:]
    check("reconnect-after-interrupt", b"main () at count.c:21" in said and
          b"Program received signal" not in said, said)


case_reconnect_after_interrupt.fixture = (DATA_DIR, "count")

# What comes before "continue &": a set var at reset (where a long loop is
# set up), the interrupt's stop, a set var after it, a breakpoint's stop
# and a stepi.
BACKGROUND_AFTER = [("reset", ["set var limit = 2000000000"]),
                    ("interrupt", []),
                    ("set-var", ["set var ticks = 7"]),
                    ("breakpoint", ["tbreak show", ("continue", b"show (i=")]),
                    ("stepi", ["stepi"])]


def case_first_command_while_running(tmp, b):
    """The first command typed after "continue &" that needs no target runs
    and says nothing more, and no packet goes out for it: the registers of
    the running program are not read (the stub would not answer, so the
    command was refused)."""
    b.zek.read_until(PROMPT, WAIT)
    for name, before in BACKGROUND_AFTER:
        for line in before:
            if isinstance(line, tuple):
                b.type(*line)
                b.zek.read_until(PROMPT, WAIT)
            else:
                b.type(line)
        b.type("set debug remote 1")
        b.type("continue &", b"Continuing.")
        b.zek.read_until(PROMPT, WAIT)
        mark = len(b.zek.output)
        b.type("echo first-%s\\n" % name)
        said = b.zek.output[mark:]
        check("first-command-%s" % name, b"first-%s\r\n(zek) " % name.encode() in said and
              b"Cannot execute" not in said and b"Sending packet" not in said, said)
        b.type("set debug remote 0")
        # The stop comes after the prompt that is already up, wherever the
        # loop was: a line typed after it is read once it is shown.
        b.zek.send("interrupt\n")
        check("first-command-%s: interrupted" % name,
              b.zek.read_until(b"Program received signal SIGINT, Interrupt.", WAIT) and
              b.type("echo stopped-%s\\n" % name, b"stopped-%s\r\n(zek) " % name.encode()),
              b.zek.output)


case_first_command_while_running.fixture = (DATA_DIR, "count")

# A test runner's timeout ends the test with SIGTERM: the cases' own qemu
# and debugger are still ended by the clean-ups below.
signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

CASES = [case_user_command_steps, case_sourced_script_runs, case_exec_file_asks] + \
    [failing_case(*row) for row in FAILING] + \
    [interrupted_case(*row) for row in INTERRUPTED] + [case_idle_while_running,
                                                       case_reconnect_after_interrupt,
                                                       case_first_command_while_running]

for case in CASES:
    with tempfile.TemporaryDirectory() as tmp:
        board = None
        try:
            fixture = getattr(case, "fixture", (PROG_DIR, "prog"))
            build_program(tmp, *fixture)
            board = Board(tmp, *fixture)
            case(tmp, board)
        except Exception as e:  # noqa: BLE001 - report and go on
            failures.append(case.__name__)
            sys.stdout.write(f"FAIL {case.__name__}: {e}\n")
        finally:
            if board is not None:
                try:
                    board.close()
                except Exception as e:  # noqa: BLE001
                    failures.append(case.__name__ + ": close")
                    sys.stdout.write(f"FAIL {case.__name__}: close: {e}\n")

sys.stdout.write(f"{'failed: ' + ', '.join(failures) if failures else 'all passed'}\n")
sys.exit(1 if failures else 0)
