#!/usr/bin/env python3
"""The text windows on a screen of tmux's own (tests/support/tmux_screen.py)
and at a plain terminal (tests/support/pty_driver.py): the start-up screen,
layouts, focus, heights, borders, the control-X keys and SingleKey mode,
Ctrl-C at the page prompt, output posted from a thread at the prompt,
scrolling keys, resizing down to tiny sizes, a stop and continue of the
debugger, a long input line, the terminal errors, execution commands run
in the background, and steps to a stop whose pc the scripted stub does not
give.  Each case runs in a
fresh folder with the execution fixture built by our as and ld.

Usage: tui_screen_test.py BIN-DIR SOURCE-DIR [CASE...]"""
import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "support"))
from pty_driver import PtySession  # noqa: E402
from tmux_screen import TmuxScreen  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "zek-remote"))
from qemu_session import free_port, wait_for_port  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
TOP = os.path.abspath(sys.argv[2])
PROG_DIR = os.path.join(TOP, "zek", "tests", "data", "prog")
# Hang guard only: each step takes a fraction of it.
WAIT = 60.0
failures = []


def check(name, condition, detail=""):
    if condition:
        sys.stdout.write("ok %s\n" % name)
    else:
        failures.append(name)
        sys.stdout.write("FAIL %s\n%s\n" % (name, detail))


def build_program(tmp):
    rt = os.path.join(BIN, "..", "platform", "leon3rt")
    subprocess.run([os.path.join(BIN, "as"), "-Aleon", "-o", "prog.o",
                    os.path.join(PROG_DIR, "prog.s")], cwd=tmp, check=True)
    subprocess.run([os.path.join(BIN, "ld"), "-T",
                    os.path.join(TOP, "platform", "leon3rt", "leon3.ld"), "-o", "prog",
                    os.path.join(rt, "start.o"), "prog.o", os.path.join(rt, "libleon3rt.a")],
                   cwd=tmp, check=True)


def rows(screen):
    return screen.split("\n")


def row_of(screen, text):
    for i, line in enumerate(rows(screen)):
        if text in line:
            return i
    return -1


def info_win(scr, tag):
    """The window list "info win" prints, as (name, lines) pairs."""
    scr.type("echo %s-begin\\n" % tag)
    scr.type("info win")
    scr.type("echo %s-end\\n" % tag)
    screen = scr.wait_for("%s-end" % tag, WAIT) or ""
    body = screen.split("%s-begin" % tag)[-1].split("%s-end" % tag)[0]
    return re.findall(r"^(src|asm|regs|cmd)\s+(\d+)", body, re.M)


def sanitizer_clean(tmp):
    with open(os.path.join(tmp, "stderr"), errors="replace") as f:
        text = f.read()
    return "AddressSanitizer" not in text and "runtime error" not in text, text[-2000:]


def start(tmp, width=80, height=24, extra=(), quiet=True):
    zek = os.path.join(BIN, "zek")
    # The fixture records its folder as ".": its source is found through a directory.
    argv = ["sh", "-c", 'exec "$0" "$@" 2>stderr', zek, "-nx"] + (["-q"] if quiet else []) + [
        "--tui", "-iex", "directory " + PROG_DIR] + list(extra) + ["prog"]
    return TmuxScreen(argv, tmp, width, height)


def case_startup_and_layouts(tmp):
    scr = start(tmp)
    try:
        screen = scr.wait_for(lambda s: "No process" in s and "(zek)" in s, WAIT)
        check("startup-screen", screen is not None, scr.capture())
        lines = rows(screen or "")
        check("startup-source-border", lines[0].startswith("\u250c") and
              lines[14].startswith("\u2514") and "prog.c" in lines[0], screen)
        check("startup-line-numbers", re.search(r"\u2502\s+\d+\s", lines[1]) is not None, screen)
        check("startup-status-row", row_of(screen or "", "No process") == 15, screen)
        check("startup-prompt-in-command-window", row_of(screen or "", "(zek)") >= 16, screen)

        scr.type("list add")
        screen = scr.wait_for("int add(int a, int b)", WAIT)
        check("list-moves-source", screen is not None and
              row_of(screen, "int add(int a, int b)") < 15, scr.capture())

        scr.type("layout split")
        screen = scr.wait_for("save ", WAIT)
        check("split-asm-mnemonics", screen is not None, scr.capture())
        if screen:
            lines = rows(screen)
            check("split-rows", lines[0].startswith("\u250c") and lines[7][:1] in "\u250c\u2514"
                  and lines[14].startswith("\u2514") and row_of(screen, "No process") == 15,
                  screen)
        check("split-info-win", info_win(scr, "a") == [("src", "8"), ("asm", "8"), ("cmd", "8")],
              scr.capture())

        scr.type("focus asm")
        check("focus-asm", scr.wait_for("Focus set to asm window.", WAIT) is not None,
              scr.capture())
        scr.type("focus bogus")
        check("focus-bogus", scr.wait_for('Unrecognized window name "bogus"', WAIT) is not None,
              scr.capture())
        scr.type("info win")
        check("info-win-focus", scr.wait_for(lambda s: re.search(r"asm\s+8 \(has focus\)", s),
                                             WAIT) is not None, scr.capture())

        scr.type("layout regs")
        check("regs-layout", info_win(scr, "b") == [("asm", "8"), ("regs", "8"), ("cmd", "8")],
              scr.capture())
        scr.type("layout next")
        check("next-from-asm-regs", info_win(scr, "c") == [("src", "15"), ("cmd", "8")],
              scr.capture())
        scr.type("layout prev")
        check("prev-from-src", [n for n, _ in info_win(scr, "d")] == ["asm", "regs", "cmd"],
              scr.capture())
        scr.type("layout src")

        scr.type("winheight src 0")
        check("winheight-zero", scr.wait_for("Invalid window height specified.", WAIT)
              is not None, scr.capture())
        scr.type("winheight src -2")
        check("winheight-minus-2", info_win(scr, "e") == [("src", "13"), ("cmd", "10")],
              scr.capture())
        scr.type("winheight src +2")

        scr.type("set tui border-kind ascii")
        screen = scr.wait_for(lambda s: rows(s)[0].startswith("+--") and
                              rows(s)[1].startswith("|"), WAIT)
        check("ascii-borders", screen is not None, scr.capture())

        scr.resize(100, 30)
        check("resize-100x30", info_win(scr, "f") == [("src", "18"), ("cmd", "11")],
              scr.capture())
        screen = scr.capture()
        check("resize-status-row", row_of(screen, "No process") == 18, screen)

        # The scrolling keys move the focused source window, not the history.
        # The echo comes after the list is drawn, so the first row read is the list's.
        scr.type("list main")
        scr.type("echo listed-main\\n")
        before = scr.wait_for(lambda s: "listed-main" in s and
                              re.search(r"\|\s+(\d+)", rows(s)[1]), WAIT) or ""
        first = re.search(r"\|\s+(\d+)", rows(before)[1])
        scr.keys("Down")
        after = scr.wait_for(lambda s: first and re.search(r"\|\s+(\d+)", rows(s)[1]) and
                             re.search(r"\|\s+(\d+)", rows(s)[1]).group(1) !=
                             first.group(1), WAIT)
        check("down-arrow-scrolls-source", after is not None, scr.capture())
        scr.keys("Up")
        back = scr.wait_for(lambda s: first and re.search(r"\|\s+(\d+)", rows(s)[1]) and
                            re.search(r"\|\s+(\d+)", rows(s)[1]).group(1) == first.group(1),
                            WAIT)
        check("up-arrow-scrolls-back", back is not None, scr.capture())
        last = rows(scr.capture())
        check("arrows-not-history", not any("list main" in r and "(zek) list main" == r.strip()
                                            for r in last[-1:]), "\n".join(last))

        scr.keys("C-x", "2")
        check("ctrl-x-2-next-layout", scr.wait_for(lambda s: rows(s)[row_of(s, "save ")]
                                                   if row_of(s, "save ") >= 0 else False, WAIT)
              is not None, scr.capture())
        scr.keys("C-x", "s")
        check("single-key-status", scr.wait_for("(SingleKey)", WAIT) is not None, scr.capture())
        scr.keys("q")
        check("single-key-q-leaves", scr.wait_for(lambda s: "(SingleKey)" not in s, WAIT)
              is not None, scr.capture())

        scr.keys("C-x", "a")
        off = scr.wait_for(lambda s: "No process" not in s, WAIT)
        check("ctrl-x-a-off", off is not None, scr.capture())
        scr.type("echo still-here\\n")
        check("prompt-after-off", scr.wait_for("still-here", WAIT) is not None, scr.capture())
        scr.keys("C-x", "a")
        check("ctrl-x-a-on", scr.wait_for("No process", WAIT) is not None, scr.capture())

        # Tiny terminals: nothing is drawn with a negative size.
        # (Below the usable size the command window alone holds the
        # terminal; its pager would stop at each line, so nothing is typed.)
        for w, h in ((1, 1), (10, 3), (300, 100), (80, 24)):
            scr.resize(w, h)
            if w >= 20:
                # Typed once the windows stand at the new size.
                scr.wait_for(lambda s: any("No process" in r and len(r.rstrip()) > w - 20
                                           for r in rows(s)) and len(rows(s)) >= h, WAIT)
                scr.type("echo size-%dx%d\\n" % (w, h))
                check("resize-%dx%d" % (w, h), scr.wait_for("size-%dx%d" % (w, h), WAIT)
                      is not None, scr.capture())
        scr.type("info win")
        check("back-to-80x24", scr.wait_for(lambda s: re.search(r"src\s+\d+", s), WAIT)
              is not None, scr.capture())

        # A stop and continue redraws the screen from the event loop.
        pid = scr.pane_pid()
        os.kill(pid, signal.SIGSTOP)
        os.kill(pid, signal.SIGCONT)
        scr.type("echo after-continue\\n")
        check("stop-continue", scr.wait_for("after-continue", WAIT) is not None, scr.capture())

        # A 100 KB input line wraps without driving the cursor off the window.
        scr.keys("-l", "echo ")
        for _ in range(25):
            scr.keys("-l", "y" * 4000)
        scr.keys("C-u")
        scr.type("echo after-long-line\\n")
        check("long-line", scr.wait_for("after-long-line", WAIT) is not None, scr.capture())

        leave(scr, "quit")
    finally:
        scr.close()
    clean, text = sanitizer_clean(tmp)
    check("sanitizer-clean", clean, text)


def case_single_key(tmp):
    scr = start(tmp)
    try:
        check("sk-startup", scr.wait_for("No process", WAIT) is not None, scr.capture())
        scr.keys("C-x", "s")
        check("sk-on", scr.wait_for("(SingleKey)", WAIT) is not None, scr.capture())
        # A command body read from SingleKey mode is a secondary prompt: its
        # lines are typed whole, not taken as one-key commands ("f" would
        # run "finish").  A space first leaves SingleKey for one command.
        scr.type(" define foo")
        check("sk-body-prompt", scr.wait_for('End with a line saying just "end".', WAIT)
              is not None, scr.capture())
        scr.type("frame 1")
        scr.type("end")
        check("sk-back-after-body", scr.wait_for(lambda s: "(SingleKey)" in s and
                                                 "frame 1" in s, WAIT) is not None,
              scr.capture())
        scr.type(" show user foo")
        body = scr.wait_for(lambda s: re.search(r'User command "foo":\n((?:  .*\n)*)', s), WAIT)
        lines = re.search(r'User command "foo":\n((?:  .*\n)*)', body or "")
        check("sk-body-kept-whole", lines is not None and
              lines.group(1).rstrip("\n").split("\n") == ["  frame 1"], scr.capture())
        # A key without a one-key command leaves SingleKey for one command
        # and starts its line.
        scr.keys("x")
        check("sk-x-one-command", scr.wait_for(lambda s: "(SingleKey)" not in s and
                                               any(r.rstrip() == "(zek) x" for r in rows(s)), WAIT)
              is not None, scr.capture())
        scr.keys("C-u")
        scr.type("echo x-done\\n")
        check("sk-x-back", scr.wait_for(lambda s: "x-done" in s and "(SingleKey)" in s, WAIT)
              is not None, scr.capture())
        # A tab in the input line completes the word there.
        scr.keys("q")
        scr.wait_for(lambda s: "(SingleKey)" not in s, WAIT)
        scr.keys("-l", "ech")
        scr.keys("Tab")
        check("tab-completes-in-input-line",
              scr.wait_for(lambda s: any(r.startswith("(zek) echo ") for r in rows(s)), WAIT)
              is not None, scr.capture())
        scr.type("tab-done\\n")
        check("tab-line-runs", scr.wait_for(lambda s: any(r.strip() == "tab-done"
                                                          for r in rows(s)), WAIT)
              is not None, scr.capture())
        # Escape then a key is the meta key: Escape b moves back a word.
        scr.keys("-l", "echo one two")
        scr.keys("Escape")
        scr.keys("b")
        scr.keys("-l", "X")
        check("escape-then-key", scr.wait_for(lambda s: any(r.startswith("(zek) echo one Xtwo")
                                                            for r in rows(s)), WAIT)
              is not None, scr.capture())
        scr.keys("C-e")
        scr.keys("C-u")
        # Control-L redraws the whole screen and leaves the input line alone.
        scr.keys("-l", "echo after-redraw\\n")
        scr.keys("C-l")
        scr.keys("Enter")
        screen = scr.wait_for(lambda s: any(r.strip() == "after-redraw" for r in rows(s)), WAIT)
        check("control-l-redraws", screen is not None and rows(screen)[0].startswith("\u250c")
              and row_of(screen, "No process") == 15, scr.capture())
    finally:
        scr.close()
    ok, text = sanitizer_clean(tmp)
    check("sk-sanitizer", ok, text)


def ended(pid):
    """Whether process PID has left: gone, or a zombie the screen's server
    has not reaped yet (under load tmux may notice the exit late)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
    except (FileNotFoundError, ProcessLookupError):
        return True


def leave(scr, line):
    """Types LINE (a quit, or the answer to its query) and waits until the
    debugger has left: its pane dead or its process ended."""
    pid = scr.pane_pid()
    scr.type(line)
    return scr.wait_for(lambda s: "Pane is dead" in s or ended(pid), WAIT)


@contextlib.contextmanager
def quitting(scr, tmp, name):
    """The screen's session, quit at the end of the block and its sanitizer
    report checked."""
    try:
        yield scr
        leave(scr, "quit")
    finally:
        scr.close()
    ok, text = sanitizer_clean(tmp)
    check(name, ok, text)


def last_row(screen):
    lines = [r.rstrip() for r in rows(screen) if r.strip()]
    return lines[-1] if lines else ""


def output_of(scr, command, tag):
    """What COMMAND prints in the command window, between two echoes."""
    scr.type("echo %s-begin\\n" % tag)
    scr.type(command)
    scr.type("echo %s-end\\n" % tag)
    screen = scr.wait_for(lambda s: "%s-end" % tag in s and last_row(s) == "(zek)", WAIT) or ""
    return screen.split("%s-begin" % tag)[-1].split("%s-end" % tag)[0]


def case_answers(tmp):
    """Queries and the page prompt are answered in the command window: the
    keys are echoed, Return is a carriage return, and y, n, q, c, Ctrl-C
    and Ctrl-D do what they do without the windows."""
    with quitting(start(tmp), tmp, "answers-sanitizer") as scr:
        check("answers-startup", scr.wait_for("No process", WAIT) is not None, scr.capture())
        step(scr, "break main", "Breakpoint 1 at")
        step(scr, "break add", "Breakpoint 2 at")
        question = "Delete all breakpoints? (y or n)"
        check("query-shown", step(scr, "delete", question) is not None, scr.capture())
        # A wrong answer is echoed and asked again.
        scr.type("x")
        check("query-wrong-answer", scr.wait_for(
            lambda s: question + " x" in s and "Please answer y or n." in s and
            last_row(s) == question, WAIT) is not None, scr.capture())
        # Ctrl-C is noted and the answer still read; the quit follows the
        # command.  "n" ended by a carriage return keeps the breakpoints.
        scr.keys("C-c")
        scr.keys("-l", "n")
        scr.keys("C-m")
        check("query-no-then-quit", scr.wait_for(
            lambda s: question + " n" in s and "Quit" in s and last_row(s) == "(zek)", WAIT)
            is not None, scr.capture())
        check("query-no-kept", re.search(r"^2 +breakpoint .* in add ", output_of(
            scr, "info breakpoints", "q1"), re.M) is not None, scr.capture())
        # Ctrl-D is the end of input: the default, yes.
        step(scr, "delete", lambda s: last_row(s) == question)
        scr.keys("C-d")
        check("query-eof", scr.wait_for(question + " EOF [assumed Y]", WAIT) is not None,
              scr.capture())
        check("query-eof-deleted", "No breakpoints or watchpoints." in output_of(
            scr, "info breakpoints", "q2"), scr.capture())
        # "y" ended by a newline.
        step(scr, "break main", "Breakpoint 3 at")
        step(scr, "delete", lambda s: last_row(s) == question)
        scr.keys("-l", "y")
        scr.keys("C-j")
        check("query-yes-echoed", scr.wait_for(question + " y", WAIT) is not None,
              scr.capture())
        check("query-yes", "No breakpoints or watchpoints." in output_of(
            scr, "info breakpoints", "q3"), scr.capture())
        # A query with a default takes it from an empty line.
        pending = 'Make breakpoint pending on future shared library load? (y or [n])'
        check("default-query-shown", step(scr, "break nosuch", pending) is not None,
              scr.capture())
        scr.keys("Enter")
        check("default-query-no", "No breakpoints or watchpoints." in output_of(
            scr, "info breakpoints", "q4"), scr.capture())
        reload = 'Load new symbol table from "%s"? (y or n)' % os.path.join(tmp, "prog")
        check("reload-query", step(scr, "file prog", reload) is not None, scr.capture())
        scr.type("y")
        check("reload-yes", scr.wait_for(lambda s: reload + " y\nReading symbols from" in s
                                         and last_row(s) == "(zek)", WAIT) is not None,
              scr.capture())

        # The page prompt: Return shows the next page, "c" the rest, "q" quits.
        page = "--Type <RET> for more, q to quit, c to continue without paging--"
        first = step(scr, "help all", lambda s: last_row(s) == page)
        check("page-prompt", first is not None, scr.capture())
        scr.keys("Enter")
        check("page-return-next", scr.wait_for(lambda s: s != first and last_row(s) == page,
                                               WAIT) is not None, scr.capture())
        scr.type("q")
        check("page-quit", scr.wait_for(lambda s: "Quit" in s and last_row(s) == "(zek)", WAIT)
              is not None, scr.capture())
        step(scr, "help all", lambda s: last_row(s) == page)
        # End of input at the page prompt goes on with the output.
        before = scr.capture()
        scr.keys("C-d")
        check("page-eof-continues", scr.wait_for(lambda s: s != before and last_row(s) == page,
                                                 WAIT) is not None, scr.capture())
        scr.type("c")
        check("page-continue", scr.wait_for(lambda s: "unset tdesc filename --" in s and
                                            last_row(s) == "(zek)", WAIT) is not None,
              scr.capture())
        check("answers-prompt-works", step(scr, "echo answers-done\\n", lambda s: any(
            r.strip() == "answers-done" for r in rows(s))) is not None, scr.capture())


def case_nonblocking_terminal(tmp):
    """A terminal left non-blocking (qemu's -serial stdio in the same
    terminal): with the windows off and on, a query and the page prompt
    wait for their key, and "tui enable" typed at the prompt leaves the
    debugger running."""
    zek = os.path.join(BIN, "zek")
    nonblocking = ("import fcntl, os, sys; "
                   "fcntl.fcntl(0, fcntl.F_SETFL, fcntl.fcntl(0, fcntl.F_GETFL) | os.O_NONBLOCK); "
                   "os.execv(sys.argv[1], sys.argv[1:])")
    argv = ["sh", "-c", 'exec python3 -c "$0" "$@" 2>stderr', nonblocking, zek, "-nx", "-q",
            "-iex", "directory " + PROG_DIR, "prog"]
    question = "Delete all breakpoints? (y or n)"
    page = "--Type <RET> for more, q to quit, c to continue without paging--"
    with quitting(TmuxScreen(argv, tmp, 80, 24), tmp, "nonblocking-sanitizer") as scr:
        check("nonblocking-startup", scr.wait_for(lambda s: last_row(s) == "(zek)", WAIT)
              is not None, scr.capture())
        for mode in ("plain", "windows"):
            if mode == "windows":
                step(scr, "tui enable", "No process")
                check("nonblocking-tui-enable-stays", scr.wait_for(
                    lambda s: "No process" in s and last_row(s) == "(zek)", WAIT) is not None,
                    scr.capture())
            step(scr, "break main", "Breakpoint")
            step(scr, "break add", lambda s: "Breakpoint" in s and last_row(s) == "(zek)")
            asked = step(scr, "delete", lambda s: last_row(s) == question or "EOF" in s)
            check("nonblocking-%s-query-waits" % mode, asked is not None and "EOF" not in asked,
                  scr.capture())
            scr.type("n")
            check("nonblocking-%s-query-no" % mode, scr.wait_for(
                lambda s: question + " n" in s and last_row(s) == "(zek)", WAIT) is not None,
                scr.capture())
            check("nonblocking-%s-kept" % mode, re.search(
                r"^\d+ +breakpoint .* in add ", output_of(scr, "info breakpoints", mode),
                re.M) is not None, scr.capture())
            shown = step(scr, "help all", lambda s: last_row(s) == page or
                         "unset tdesc filename --" in s)
            check("nonblocking-%s-page-waits" % mode, shown is not None and
                  last_row(shown) == page, scr.capture())
            scr.type("q")
            # Without the windows the quit's message goes to the standard
            # error, which is a file here.
            check("nonblocking-%s-page-quit" % mode, scr.wait_for(
                lambda s: (mode == "plain" or "Quit" in s) and page + "q" in s and
                last_row(s) == "(zek)", WAIT) is not None, scr.capture())
            step(scr, "delete", lambda s: last_row(s) == question)
            scr.type("y")
            scr.wait_for(lambda s: question + " y" in s and last_row(s) == "(zek)", WAIT)


def case_page_interrupt(tmp):
    """Ctrl-C at a page prompt in the command window ends it as q does, for
    a command's output and a Python print's: the quit is reported, the
    prompt comes back, and the next line typed is a command, not the
    answer."""
    data = os.path.join(BIN, "..", "zek-data")
    page = "--Type <RET> for more, q to quit, c to continue without paging--"
    with quitting(start(tmp, extra=("-D", data)), tmp, "page-interrupt-sanitizer") as scr:
        check("page-interrupt-startup", scr.wait_for("No process", WAIT) is not None,
              scr.capture())
        for tag, command, gone in (
                ("functions", "info functions", "_etext"),
                ("python", "python [print('row', i) for i in range(100)]", "row 99")):
            shown = step(scr, command, lambda s: last_row(s) == page)
            check("page-interrupt-%s-prompt" % tag, shown is not None, scr.capture())
            scr.keys("C-c")
            ended = scr.wait_for(lambda s: "Quit" in s and last_row(s) == "(zek)", WAIT)
            check("page-interrupt-%s-quits" % tag, ended is not None, scr.capture())
            text = output_of(scr, "echo after-%s\\n" % tag, "pi-" + tag)
            check("page-interrupt-%s-next-line-is-command" % tag,
                  any(r.strip() == "after-" + tag for r in rows(text)) and
                  gone not in scr.capture(), scr.capture())


def case_posted_output(tmp):
    """Output of a callable posted from a thread while a line is half typed
    takes the input line's place in the command window, and the prompt with
    the typed text follows it.  The thread posts once the test writes to a
    FIFO."""
    data = os.path.join(BIN, "..", "zek-data")
    fifo = os.path.join(tmp, "go")
    os.mkfifo(fifo)
    with quitting(start(tmp, extra=("-D", data)), tmp, "posted-sanitizer") as scr:
        check("posted-startup", scr.wait_for("No process", WAIT) is not None, scr.capture())
        step(scr, "python import threading", lambda s: last_row(s) == "(zek)")
        step(scr, "python threading.Thread(target=lambda: (open(%r).read(), zek.post_event("
             "lambda: print('from thread')))).start()" % fifo,
             lambda s: last_row(s) == "(zek)")
        scr.keys("-l", "ec")
        check("posted-typed", scr.wait_for(lambda s: last_row(s) == "(zek) ec", WAIT)
              is not None, scr.capture())
        with open(fifo, "w") as f:
            f.write("go")
        def below_output(screen):
            lines = [r.rstrip() for r in rows(screen) if r.strip()]
            return lines[-2:] == ["from thread", "(zek) ec"]
        check("posted-output-then-prompt", scr.wait_for(below_output, WAIT) is not None,
              scr.capture())
        scr.type("ho typed-on\\n")
        check("posted-line-kept", scr.wait_for(lambda s: any(
            r.strip() == "typed-on" for r in rows(s)) and last_row(s) == "(zek)", WAIT)
            is not None, scr.capture())


def case_startup_banner(tmp):
    """Without -q the banner fills the command window: its page prompt is
    answered with Return and the first prompt follows."""
    for width, height in ((120, 40), (100, 30)):
        tag = "%dx%d" % (width, height)
        with quitting(start(tmp, width, height, quiet=False), tmp, "banner-sanitizer-" + tag) \
                as scr:
            page = "--Type <RET> for more, q to quit, c to continue without paging--"
            check("banner-page-prompt-" + tag, scr.wait_for(
                lambda s: last_row(s) == page, WAIT) is not None, scr.capture())
            scr.keys("Enter")
            check("banner-reaches-prompt-" + tag, scr.wait_for(
                lambda s: "Reading symbols from" in s and last_row(s) == "(zek)", WAIT)
                is not None, scr.capture())
            check("banner-prompt-works-" + tag, step(scr, "echo up-%s\\n" % tag, lambda s: any(
                r.strip() == "up-" + tag for r in rows(s))) is not None, scr.capture())


def case_wrapped_input(tmp):
    """Output of a line that wrapped in the command window starts below its
    last row."""
    with quitting(start(tmp), tmp, "wrapped-sanitizer") as scr:
        scr.wait_for("No process", WAIT)
        text = "".join("%03d-" % i for i in range(30)) + "END"
        line = "(zek) echo %s\\n" % text
        screen = step(scr, line[len("(zek) "):], lambda s: last_row(s) == "(zek)" and
                      row_of(s, "(zek) echo 000-") >= 0)
        lines = rows(screen or "")
        top = row_of(screen or "", "(zek) echo 000-")
        count = -(-len(line) // 80)
        check("wrapped-input-kept", top >= 0 and
              "".join(r.rstrip() for r in lines[top:top + count]) == line, screen)
        check("wrapped-output-below", top >= 0 and
              lines[top + count].startswith("000-001-002"), screen)
        # Also with the point moved back to the line's start.
        scr.keys("-l", "echo " + "z" * 120 + "\\n")
        scr.keys("C-a")
        scr.keys("Enter")
        screen = scr.wait_for(lambda s: any(r.strip() == "z" * 40 for r in rows(s)) and
                              last_row(s) == "(zek)", WAIT)
        lines = rows(screen or "")
        top = row_of(screen or "", "(zek) echo zzz")
        check("wrapped-input-point-at-start", top >= 0 and
              lines[top + 1].rstrip() == "z" * 51 + "\\n" and lines[top + 2].startswith("z" * 80),
              screen)


def case_completion_burst(tmp):
    """100 000 completions listed into the command window at once (about
    800 KB, far more than a pipe holds): the whole list is shown and the
    prompt works after it."""
    names = os.path.join(tmp, "c")
    os.mkdir(names)
    for n in range(100000):
        open(os.path.join(names, "x%06d" % n), "w").close()
    # No query, no paging and no cap: the whole list goes out at once.
    with open(os.path.join(tmp, ".inputrc"), "w") as f:
        f.write("set completion-query-items 0\n")
    scr = start(tmp, extra=["-ex", "set max-completions unlimited", "-ex", "set height 0"])
    try:
        check("burst-startup", scr.wait_for("No process", WAIT) is not None, scr.capture())
        # "x0" is the names' common part: the first Tab adds nothing, the
        # second lists them.
        scr.keys("-l", "file c/x0")
        scr.keys("Tab")
        scr.keys("Tab")
        check("burst-listed", scr.wait_for("x099999", WAIT * 4) is not None, scr.capture())
        scr.keys("C-u")
        scr.type("echo after-burst\\n")
        check("burst-prompt-works", scr.wait_for(lambda s: any(r.strip() == "after-burst"
                                                               for r in rows(s)), WAIT)
              is not None, scr.capture())
        leave(scr, "quit")
    finally:
        scr.close()
    ok, text = sanitizer_clean(tmp)
    check("burst-sanitizer", ok, text)


def case_terminal_errors(tmp):
    for term, message in (("dumb", "Cannot enable the TUI: terminal doesn't support cursor "
                                   "addressing [TERM=dumb]"),
                          ("nosuch", "Cannot enable the TUI: error opening terminal "
                                     "[TERM=nosuch]")):
        env = {"HOME": tmp, "TERM": term, "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
               "LC_ALL": "C"}
        s = PtySession([os.path.join(BIN, "zek"), "-q", "-nx"], env, tmp)
        try:
            ok = s.read_until(b"(zek) ", WAIT)
            s.send("tui enable\n")
            got = s.read_until(message.encode(), WAIT)
            check("term-%s-message" % term, ok and got)
            s.send("echo prompt-works\\n\n")
            check("term-%s-prompt" % term, s.read_until(b"prompt-works", WAIT))
            s.send("quit\n")
            s.wait(WAIT)
        finally:
            if s.status is None:
                s.signal(signal.SIGKILL)
                s.wait(WAIT)


def start_qemu(tmp):
    for _ in range(5):
        port = free_port()
        qemu = subprocess.Popen(
            ["qemu-system-sparc", "-M", "leon3_generic", "-display", "none", "-monitor", "none",
             "-serial", "file:" + os.path.join(tmp, "serial.out"), "-S", "-gdb",
             "tcp:127.0.0.1:%d" % port, "-kernel", os.path.join(tmp, "prog")],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if wait_for_port(port, qemu, WAIT):
            return qemu, port
        if qemu.poll() is None:
            os.kill(qemu.pid, signal.SIGKILL)
        qemu.wait()
    raise RuntimeError("qemu did not start its stub")


@contextlib.contextmanager
def ending_qemu(qemu, screen_args, tmp, name):
    """The block's screen (start's arguments SCREEN_ARGS) ended, then its
    qemu by pid, also when the screen does not start, and the sanitizer
    report checked."""
    scr = None
    try:
        scr = start(tmp, **screen_args)
        yield scr
    finally:
        if scr is not None:
            scr.close()
        if qemu.poll() is None:
            os.kill(qemu.pid, signal.SIGKILL)
        qemu.wait()
    clean, text = sanitizer_clean(tmp)
    check(name, clean, text)


def step(scr, line, until):
    """Types LINE once the last prompt is there and waits for UNTIL."""
    scr.type(line)
    return scr.wait_for(until, WAIT)


def case_qemu(tmp):
    if not shutil.which("qemu-system-sparc"):
        sys.stdout.write("skip qemu: no qemu-system-sparc\n")
        return
    qemu, port = start_qemu(tmp)
    # Tall enough for the register window's first page to hold the g, o
    # and l registers.
    screen_args = dict(width=80, height=60, extra=["-ex", "set confirm off", "-ex",
                                                   "target remote :%d" % port])
    with ending_qemu(qemu, screen_args, tmp, "qemu-sanitizer-clean") as scr:
        check("qemu-connected", scr.wait_for("Remote debugging using", WAIT) is not None,
              scr.capture())
        # At reset the pc is in the boot ROM, with no source.
        check("qemu-no-source-at-reset", scr.wait_for("[ No Source Available ]", WAIT)
              is not None, scr.capture())
        step(scr, "list add", "int add(int a, int b)")
        screen = step(scr, "break add", lambda s: re.search(r"b\+ +13 ", s))
        check("qemu-break-mark", screen is not None, scr.capture())
        screen = step(scr, "continue", lambda s: re.search(r"B\+>13 ", s) and "In: add" in s)
        check("qemu-stop-marks", screen is not None, scr.capture())
        if screen:
            status = rows(screen)[row_of(screen, "In: add")]
            check("qemu-status-line", status.startswith("remote ") and "L13" in status and
                  "PC: 0x400011d8" in status, status)
        screen = step(scr, "next", lambda s: re.search(r" >14 ", s) and "L14" in s)
        check("qemu-next-moves", screen is not None, scr.capture())
        # The window's title can show before its rows: wait for both.
        screen = step(scr, "layout regs",
                      lambda s: "Register group: general" in s and "g1 " in s)
        check("qemu-regs-window", screen is not None and "o6 " not in rows(screen)[0],
              scr.capture())
        # A few instructions on, the return's restore changes the o registers
        # shown in the window's first page.
        def standout_in_registers(s):
            return "\x1b[7m" in "\n".join(rows(s)[1:20])
        screen = None
        for n in range(4):
            # Once the echo after it shows, the stop's redraw is on the screen.
            scr.type("stepi")
            step(scr, "echo stepped-%d\\n" % n, "stepped-%d" % n)
            if standout_in_registers(scr.capture(attributes=True)):
                screen = scr.capture(attributes=True)
                break
        check("qemu-changed-register-standout", screen is not None,
              scr.capture(attributes=True))
        screen = step(scr, "tui reg next", "Register group: float")
        check("qemu-reg-next", screen is not None, scr.capture())
        # In SingleKey mode "n" is next: from the return into main's line 30
        # it stops at line 31.  "q" leaves the mode.
        scr.keys("C-x", "s")
        check("qemu-single-key-on", scr.wait_for("(SingleKey)", WAIT) is not None,
              scr.capture())
        scr.keys("n")
        screen = scr.wait_for(lambda s: re.search(r"\(SingleKey\) +In: main +L31 ", s), WAIT)
        check("qemu-single-key-n-next", screen is not None, scr.capture())
        scr.keys("q")
        check("qemu-single-key-q-leaves", scr.wait_for(lambda s: "(SingleKey)" not in s, WAIT)
              is not None, scr.capture())
        step(scr, "delete", "(zek)")
        step(scr, "continue", "exited")
        screen = scr.wait_for(lambda s: "int main" in s or "counter" in s, WAIT)
        check("qemu-exit-shows-main", screen is not None, scr.capture())
        leave(scr, "quit")


def case_qemu_answers(tmp):
    """With a live program: "info line" describes the stop's line wherever
    the source window is scrolled, "update" and "frame" bring the window
    back to it, and quitting asks first."""
    if not shutil.which("qemu-system-sparc"):
        sys.stdout.write("skip qemu-answers: no qemu-system-sparc\n")
        return
    qemu, port = start_qemu(tmp)
    screen_args = dict(extra=["-ex", "target remote :%d" % port])
    with ending_qemu(qemu, screen_args, tmp, "qa-sanitizer-clean") as scr:
        check("qa-connected", scr.wait_for("Remote debugging using", WAIT) is not None,
              scr.capture())
        # At reset the source window shows no source: the command window
        # says the breakpoint is set.
        step(scr, "break add", "Breakpoint 1 at 0x400011d8")
        check("qa-stop", step(scr, "continue", lambda s: re.search(r"B\+>13 ", s) and
                              "In: add" in s) is not None, scr.capture())
        check("info-line-at-stop", step(scr, "info line", 'Line 13 of "prog.c"') is not None,
              scr.capture())
        # Scrolling moves the window only; a repeated "info line" goes on
        # with the next line.
        scr.keys("Down")
        scr.wait_for(lambda s: not re.search(r"^\u2502\s+8\s", rows(s)[1]), WAIT)
        check("info-line-after-scroll", step(scr, "info line", 'Line 14 of "prog.c"')
              is not None, scr.capture())
        # After a listing elsewhere, "update", "frame" and "frame 0" bring the
        # source window back to the stop's line, though the frame is the same.
        def listed_away(s):
            return re.search(r"^\u2502\s+30\s", s, re.M) and not re.search(r"B\+>13 ", s)

        for line in ("update", "frame", "frame 0"):
            name = line.replace(" ", "-")
            # The listing stays over the next prompt, which the echo follows.
            step(scr, "list 30", listed_away)
            listed = step(scr, "echo listed-%s\\n" % name,
                          lambda s: listed_away(s) and "listed-" + name in s)
            check("listed-away-before-" + name, listed is not None, scr.capture())
            check(name + "-back-at-stop", step(scr, line, lambda s: re.search(r"B\+>13 ", s))
                  is not None, scr.capture())
        # A listing after the frame in the same command is what stays.
        step(scr, "define frame-list", "End with a line saying just")
        for body_line in ("frame", "list 30"):
            step(scr, body_line, lambda s: last_row(s) == ">")
        step(scr, "end", lambda s: last_row(s) == "(zek)")
        step(scr, "frame-list", listed_away)
        check("list-after-frame-stays", step(scr, "echo listed-last\\n", lambda s: listed_away(s)
                                             and "listed-last" in s) is not None, scr.capture())
        check("quit-asks", step(scr, "quit", "Quit anyway? (y or n)") is not None, scr.capture())
        scr.type("n")
        check("quit-no-stays", step(scr, "echo still-here\\n", lambda s: any(
            r.strip() == "still-here" for r in rows(s))) is not None, scr.capture())
        step(scr, "quit", lambda s: last_row(s) == "Quit anyway? (y or n)")
        check("quit-yes-leaves", leave(scr, "y") is not None, scr.capture())


def case_stub_unreadable_pc(tmp):
    """A stop whose pc cannot be read (the stub's g reply cut short before
    it, p not supported or failing): the step's error is told, the status
    line follows the frame as far as it can, and the next command runs."""
    stub = os.path.join(TOP, "tests", "zek-remote", "stub.py")
    case = os.path.join(TOP, "tests", "zek-remote", "cases", "g-short-after-stop.txt")
    for tag, answer, error in (("unavailable", "", "PC register is not available"),
                               ("refused", "E01", 'Could not fetch register "pc"; '
                                                  "remote failure reply 'E01'")):
        extra = ["-ex", "target remote |python3 %s --define PC=%s %s" % (stub, answer, case)]
        scr = start(tmp, width=100, height=30, extra=extra)
        try:
            check("pc-%s-connected" % tag, scr.wait_for("In: main", WAIT) is not None,
                  scr.capture())
            got = step(scr, "stepi", lambda s: error in s and last_row(s) == "(zek)")
            check("pc-%s-step-error" % tag, got is not None, scr.capture())
            if tag == "unavailable":
                check("pc-unavailable-status", "In: <unavailable>" in (got or ""),
                      scr.capture())
            # Commands that need no registers print only their own text,
            # and the prompts before them do not tell the error again.
            told = scr.capture().count(error)
            shown = step(scr, "echo ALIVE-1\\n", lambda s: any(
                r.strip() == "ALIVE-1" for r in rows(s)) and last_row(s) == "(zek)")
            shown = step(scr, "echo ALIVE-2\\n", lambda s: any(
                r.strip() == "ALIVE-2" for r in rows(s)) and last_row(s) == "(zek)")
            check("pc-%s-told-once" % tag, shown is not None and shown.count(error) == told,
                  scr.capture())
            # The debugger is still there: a second step and a command.
            step(scr, "stepi", lambda s: last_row(s) == "(zek)")
            check("pc-%s-goes-on" % tag, step(scr, "echo still-here\\n", lambda s: any(
                r.strip() == "still-here" for r in rows(s))) is not None, scr.capture())
            # Quitting asks first: the program is live.
            step(scr, "quit", lambda s: last_row(s).endswith("(y or n)"))
            check("pc-%s-quits" % tag, leave(scr, "y") is not None, scr.capture())
        finally:
            scr.close()
        clean, text = sanitizer_clean(tmp)
        check("pc-%s-sanitizer-clean" % tag, clean, text)


def prompt_after(screen, text):
    """What is shown between TEXT at the start of the last row holding it
    and the prompt after it; None until that prompt is up."""
    r = rows(screen or "")
    at = [i for i, row in enumerate(r) if row.startswith(text)]
    if not at:
        return None
    for j in range(at[-1] + 1, len(r)):
        if r[j].startswith("(zek)"):
            return " ".join([r[at[-1]][len(text):]] + r[at[-1] + 1:j]).strip()
    return None


def status_pc(screen):
    found = re.search(r"In: main .* PC: (0x[0-9a-f]+)", screen or "")
    return found.group(1) if found else None


def case_qemu_background(tmp):
    """Execution commands in the background with the windows on: the prompt
    comes back while the program runs (no frame to show then), and the
    windows show the stop when it comes."""
    if not shutil.which("qemu-system-sparc"):
        sys.stdout.write("skip qemu-background: no qemu-system-sparc\n")
        return
    qemu, port = start_qemu(tmp)
    screen_args = dict(extra=["-D", os.path.join(BIN, "..", "zek-data"), "-ex", "set confirm off",
                              "-ex", "target remote :%d" % port])
    with ending_qemu(qemu, screen_args, tmp, "bg-sanitizer-clean") as scr:
        check("bg-connected", scr.wait_for("Remote debugging using", WAIT) is not None,
              scr.capture())
        step(scr, "break main", "Breakpoint 1 at")
        check("bg-at-main", step(scr, "continue", lambda s: "In: main" in s) is not None,
              scr.capture())
        # A loop long enough to be interrupted in.
        step(scr, "set var limit = 2000000000", "(zek)")
        # Runs that go on until interrupted stop where the loop was; steps
        # that end by themselves move the status line's pc.
        def in_loop(s, pc):
            return "In: main" in s and status_pc(s) is not None and re.search(r" >3[12] ", s)

        cases = (("continue &", "interrupt", in_loop),
                 ("next &", None, lambda s, pc: status_pc(s) not in (None, pc)),
                 ("stepi &", None, lambda s, pc: status_pc(s) not in (None, pc)),
                 ('python zek.execute("continue &")', "interrupt", in_loop))
        for n, (line, then, shown) in enumerate(cases):
            before = status_pc(scr.capture())
            scr.type(line)
            scr.type("echo running-%d\\n" % n)
            screen = scr.wait_for(lambda s: prompt_after(s, "running-%d" % n) is not None, WAIT)
            check("bg-prompt-%d" % n, screen is not None, scr.capture())
            # A command that needs no target talks to nobody while the
            # program runs: nothing comes between its text and the prompt.
            check("bg-no-refusal-%d" % n, screen is not None and
                  prompt_after(screen, "running-%d" % n) == "", screen)
            if then:
                scr.type(then)
                check("bg-interrupted-%d" % n, scr.wait_for("SIGINT, Interrupt", WAIT)
                      is not None, scr.capture())
            screen = scr.wait_for(lambda s: shown(s, before), WAIT)
            check("bg-stop-shown-%d" % n, screen is not None, scr.capture())
            step(scr, "echo stopped-%d\\n" % n, "stopped-%d" % n)
            scr.keys("C-l")
        # The windows off, "tui enable" while the program runs switches them
        # on with no frame to show, and no packet goes out for it; the stop
        # shows in them when it comes.
        step(scr, "tui disable", "(zek)")
        step(scr, "set debug remote 1", "(zek)")
        step(scr, "continue &", "(zek)")
        scr.keys("C-l")
        screen = step(scr, "tui enable", lambda s: rows(s)[0].startswith("\u250c"))
        check("bg-enable-while-running", screen is not None and
              "Cannot execute" not in scr.capture() and "Sending packet" not in scr.capture(),
              scr.capture())
        step(scr, "set debug remote 0", "(zek)")
        step(scr, "echo enabled\\n", "enabled")
        scr.type("interrupt")
        check("bg-enabled-shows-stop", scr.wait_for(lambda s: in_loop(s, None), WAIT)
              is not None, scr.capture())
        leave(scr, "quit")


def main():
    cases = (case_startup_and_layouts, case_single_key, case_answers, case_nonblocking_terminal,
             case_page_interrupt,
             case_posted_output, case_startup_banner,
             case_wrapped_input, case_completion_burst, case_terminal_errors, case_qemu,
             case_qemu_answers, case_qemu_background, case_stub_unreadable_pc)
    # Further arguments pick cases by name (all when none).
    picked = sys.argv[3:]
    for case in cases:
        if picked and case.__name__[len("case_"):] not in picked:
            continue
        with tempfile.TemporaryDirectory(prefix="zek-tui-") as tmp:
            build_program(tmp)
            case(tmp)
    if failures:
        sys.stdout.write("failed: %s\n" % ", ".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
