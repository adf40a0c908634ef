#!/usr/bin/env python3
"""The debugger at a terminal: prompt and end of input, init files, TAB
completion, the page prompt (also inside canned commands and sourced
scripts), the history file, Ctrl-C at the prompt,
SIGTERM, SIGQUIT, SIGFPE and SIGHUP, a second UI made with new-ui (an MI
channel and a console side by side, each with its own output), MI lines that
arrive together, MI on a terminal that never pages, page prompts of
output that comes while the prompt is up or while Python prints, and the
prompt drawn again after output posted from a thread.
Each case runs with a clean HOME in its own temporary folder."""
import os
import re
import signal
import stat
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "support"))
from pty_driver import PtySession  # noqa: E402

ZEK = os.path.abspath(sys.argv[1])  # the cases run in other folders
# Where as, ld and the run time are built, and the source tree: the cases
# that read a program build the execution fixture from them.
BIN = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
TOP = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
PROMPT = b"(zek) "
failures = []


def session(home, cwd=None, args=("-q",), extra_env=None):
    env = {"HOME": home, "TERM": "dumb", "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
           "LC_ALL": "C"}
    env.update(extra_env or {})
    return PtySession([ZEK, *args], env, cwd or home)


def check(name, condition, detail=b""):
    if not condition:
        failures.append(name)
        sys.stdout.write(f"FAIL {name}\n{detail[-400:]!r}\n")
    else:
        sys.stdout.write(f"ok {name}\n")


def case_prompt_and_end_of_input(tmp):
    s = session(tmp, args=("-q", "-nx"))
    check("prompt", s.read_until(PROMPT), s.output)
    s.send("\x04")
    status = s.wait()
    check("eof-prints-quit", s.output.endswith(b"quit\r\n") and status == 0, s.output)


def case_init_files(tmp):
    home = os.path.join(tmp, "home")
    work = os.path.join(tmp, "work")
    os.makedirs(home)
    os.makedirs(work)
    with open(os.path.join(home, ".zekinit"), "w") as f:
        f.write("echo init\\n\n")
    with open(os.path.join(work, ".zekinit"), "w") as f:
        f.write("echo local\\n\n")
    s = session(home, cwd=work)
    declined = (f'File "{os.path.realpath(work)}/.zekinit" auto-loading has been declined by '
                "your `auto-load safe-path' set to \"$debugdir:$datadir/auto-load\".").encode()
    check("home-init-before-prompt", s.read_until(PROMPT) and s.output.startswith(b"init\r\n"),
          s.output)
    check("local-init-declined", declined in s.output and b"\tadd-auto-load-safe-path " in s.output
          and s.output.endswith(b"(zek) "), s.output)
    check("local-init-not-run", b"local\r\n" not in s.output, s.output)
    s.send("\x04")
    s.wait()


def case_tab_completion(tmp):
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.send("set confi\toff\n")
    s.read_until(PROMPT)
    s.send("show confirm\n")
    check("tab-completes", s.read_until(b"is off.") and b"set confirm off" in s.output, s.output)
    # Wait for the prompt: a ^D typed while the terminal is still in line
    # mode ends a line there, and never reaches the line editor as a key.
    s.read_until(PROMPT)
    s.send("\x04")
    s.wait()


def case_tab_nested_and_listing(tmp):
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    # The word after "--" is completed as a command of its own.
    s.send("with confirm off -- show confir\t\n")
    check("tab-nested-command", s.read_until(b"is off.") and s.read_until(PROMPT), s.output)
    # Two candidates: the second TAB lists them in columns, then the line
    # comes back for more typing.
    s.send("show ver\t\t")
    check("tab-lists-candidates", s.read_until(b"verbose  version"), s.output)
    s.send("sion\n")
    check("tab-line-kept", s.read_until(b"TOLK zek") and s.read_until(PROMPT), s.output)
    s.send("\x04")
    s.wait()


def case_history_expansion(tmp):
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    # Off by default: "!!" goes to the shell command as typed.
    s.send("set history expansion on\n")
    s.read_until(PROMPT)
    s.send("echo first\\n\n")
    s.read_until(PROMPT)
    s.send("!!\n")
    check("history-bang-bang", s.read_until(b"echo first\\n\r\nfirst\r\n") and
          s.read_until(PROMPT), s.output)
    s.send("!ec\n")
    check("history-by-prefix", s.read_until(b"echo first\\n\r\nfirst\r\n") and
          s.read_until(PROMPT), s.output)
    s.send("!nosuchevent\n")
    check("history-error-echoed", s.read_until(b"event not found") and s.read_until(PROMPT),
          s.output)
    s.send("set history expansion off\n")
    s.read_until(PROMPT)
    s.send("show history expansion\n")
    check("history-expansion-off", s.read_until(b"History expansion on command input is off."),
          s.output)
    # Wait for the prompt: a ^D typed while the terminal is still in line
    # mode ends a line there, and never reaches the line editor as a key.
    s.read_until(PROMPT)
    s.send("\x04")
    s.wait()


def case_editing_off_and_on(tmp):
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.send("show editing\n")
    check("editing-on-at-terminal", s.read_until(b"typed is on.") and s.read_until(PROMPT),
          s.output)
    s.send("set editing off\n")
    s.read_until(PROMPT)
    s.send("show editing\n")
    check("editing-off", s.read_until(b"typed is off.") and s.read_until(PROMPT), s.output)
    # Lines are read plainly: the prompt comes back after each.
    s.send("echo plain\\n\n")
    check("plain-reader", s.read_until(b"plain\r\n(zek) "), s.output)
    s.send("set editing on\n")
    s.read_until(PROMPT)
    s.send("set confi\toff\n")
    s.read_until(PROMPT)
    s.send("show confirm\n")
    check("editing-back-on", s.read_until(b"is off."), s.output)
    # Wait for the prompt: a ^D typed while the terminal is still in line
    # mode ends a line there, and never reaches the line editor as a key.
    s.read_until(PROMPT)
    s.send("\x04")
    s.wait()


def case_operate_and_get_next(tmp):
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    for word in ("one", "two", "three"):
        s.send("echo " + word + "\\n\n")
        s.read_until(word.encode() + b"\r\n" + PROMPT)
    # Two lines back, Control-O runs "echo two" and offers the line after it.
    s.send("\x10\x10\x0f")
    check("ctrl-o-runs-line", s.read_until(b"two\r\n"), s.output)
    check("ctrl-o-offers-next", s.read_until(PROMPT + b"echo three\\n"), s.output)
    s.send("\n")
    s.read_until(b"three\r\n" + PROMPT)
    # On the newest entry it offers that entry again.
    s.send("\x10\x0f")
    check("ctrl-o-last-again", s.read_until(b"three\r\n" + PROMPT + b"echo three\\n"),
          s.output)
    s.send("\x15\x04")
    s.wait()


def case_long_match_lists(tmp):
    for name in ["f%03d" % i for i in range(150)] + ["ga", "gb", "gc", "gd"]:
        open(os.path.join(tmp, name), "w").close()
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.send("source f\t\t")
    check("list-question", s.read_until(b"Display all 150 possibilities? (y or n)"), s.output)
    s.send("n")
    check("list-declined", s.read_until(PROMPT + b"source f"), s.output)
    s.send("\x15set max-completions 3\n")
    s.read_until(PROMPT)
    # Three of the four g names (in directory order), then the note.
    s.send("source g\t\t")
    check("list-truncated",
          s.read_until(b"\r\n*** List may be truncated, max-completions reached. ***"), s.output)
    listing = s.output[s.output.rfind(b"max-completions 3"):]
    check("list-three-names", len(re.findall(rb"\bg[a-d]\b", listing)) == 3, listing)
    s.send("\x15\x04")
    s.wait()


def case_interpreter_switch_keeps_input(tmp):
    # interpreter-exec makes the console current again: it gives up the
    # input and takes it back, with the line editor.
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.send('interpreter-exec console "echo a" "echo b"\n')
    check("interp-exec-runs", s.read_until(b"ab" + PROMPT), s.output)
    s.send("set confi\toff\n")
    s.read_until(PROMPT)
    s.send("show confirm\n")
    check("interp-exec-input-back", s.read_until(b"is off."), s.output)
    # Wait for the prompt: a ^D typed while the terminal is still in line
    # mode ends a line there, and never reaches the line editor as a key.
    s.read_until(PROMPT)
    s.send("\x04")
    check("interp-exec-quits", s.wait() == 0, s.output)


def case_page_prompt(tmp):
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.send("set height 5\n")
    s.read_until(PROMPT)
    s.send("help all\n")
    page = b"--Type <RET> for more, q to quit, c to continue without paging--"
    got = s.read_until(page)
    check("page-prompt", got, s.output)
    if got:
        before = s.output[s.output.rfind(b"help all\r\n") + 10:s.output.rfind(page)]
        check("page-after-four-lines", before.count(b"\n") == 4, before)
        s.send("c\n")
        check("page-continue", s.read_until(b"Command class: user-defined") and
              s.read_until(PROMPT), s.output)
        s.send("help all\n")
        s.read_until(page)
        s.send("q\n")
        check("page-quit", s.read_until(b"Quit") and s.read_until(PROMPT), s.output)
    s.send("\x04")
    s.wait()


PAGE = b"--Type <RET> for more, q to quit, c to continue without paging--"


def case_page_prompt_then_repeat(tmp):
    # An empty line after an answered page prompt repeats the command with
    # the arguments it left, as in a session that never paged.
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    for n in range(1, 21):
        s.send("print %d\n" % (n * 10))
        s.read_until(b"$%d = %d\r\n" % (n, n * 10))
        s.read_until(PROMPT)
    s.send("set height 7\n")
    s.read_until(PROMPT)
    s.send("show values 5\n")
    check("values-page", s.read_until(b"$6 = 60\r\n" + PAGE), s.output)
    s.send("\n")
    check("values-rest", s.read_until(b"$10 = 100\r\n" + PROMPT), s.output)
    s.send("\n")
    check("values-repeat-goes-on", s.read_until(b"$16 = 160\r\n" + PAGE), s.output)
    s.send("\n")
    check("values-repeat-ends", s.read_until(b"$20 = 200\r\n" + PROMPT), s.output)
    # A repetition that sets repeat arguments after its pages: no abort.
    s.send("show commands 3\n")
    check("commands-page", s.read_until(PAGE), s.output)
    s.send("\n")
    check("commands-done", s.read_until(PROMPT), s.output)
    s.send("\n")
    check("commands-repeat-pages", s.read_until(PAGE), s.output)
    s.send("q\n")
    check("commands-repeat-quits", s.read_until(b"Quit\r\n" + PROMPT), s.output)
    s.send("echo alive\\n\n")
    check("commands-still-alive", s.read_until(b"alive\r\n" + PROMPT) and
          b"terminate" not in s.output, s.output)
    s.send("\x04")
    check("commands-quits", s.wait() == 0, s.output)


def case_page_prompt_in_canned_commands(tmp):
    # A page prompt inside canned commands (a user-defined command, Python's
    # execute, a sourced script) waits for the user at the terminal: the
    # answers are typed, never read from the script, whose later lines run.
    data = os.path.join(BIN, "..", "zek-data") if BIN else None
    args = ("-q", "-nx") + (("-D", data) if data else ())
    with open(os.path.join(tmp, "pages.cmd"), "w") as f:
        f.write("help all\necho after-pages\\n\n\n\n\n")
    s = session(tmp, args=args)
    s.read_until(PROMPT)
    s.send("set height 6\n")
    s.read_until(PROMPT)
    s.send("define many\nhelp all\nend\n")
    s.read_until(PROMPT)
    runs = [("user-command", "many")]
    if data:
        runs.append(("python-execute", 'python zek.execute("help all")'))
    for name, line in runs:
        s.send(line + "\n")
        check(name + "-pages", s.read_until(PAGE), s.output)
        s.send("\n")
        check(name + "-next-page", s.read_until(PAGE), s.output)
        s.send("q\n")
        check(name + "-quits", s.read_until(b"Quit") and s.read_until(PROMPT), s.output)
    s.send("source pages.cmd\n")
    check("source-pages", s.read_until(PAGE), s.output)
    s.send("\n")
    check("source-next-page", s.read_until(PAGE), s.output)
    s.send("c\n")
    check("source-goes-on", s.read_until(b"after-pages\r\n" + PROMPT), s.output)
    s.send("echo alive\\n\n")
    check("canned-pages-alive", s.read_until(b"alive\r\n" + PROMPT), s.output)
    s.send("\x04")
    check("canned-pages-quits", s.wait() == 0, s.output)


def build_program(tmp):
    rt = os.path.join(BIN, "..", "platform", "leon3rt")
    prog_dir = os.path.join(TOP, "zek", "tests", "data", "prog")
    subprocess.run([os.path.join(BIN, "as"), "-Aleon", "-o", "prog.o",
                    os.path.join(prog_dir, "prog.s")], cwd=tmp, check=True)
    subprocess.run([os.path.join(BIN, "ld"), "-T", os.path.join(TOP, "platform", "leon3rt",
                                                                "leon3.ld"),
                    "-o", "prog", os.path.join(rt, "start.o"), "prog.o",
                    os.path.join(rt, "libleon3rt.a")], cwd=tmp, check=True)


def case_examine_goes_on_after_page(tmp):
    # x reads the program file; an empty line after the page prompt's
    # answer examines the words that follow.
    build_program(tmp)
    s = session(tmp, args=("-q", "-nx", "prog"))
    s.read_until(PROMPT)
    s.send("set width 0\n")
    s.read_until(PROMPT)
    s.send("set height 4\n")
    s.read_until(PROMPT)
    s.send("x/16xw main\n")
    check("examine-page", s.read_until(b"<main+32>:") and s.read_until(PAGE), s.output)
    s.send("\n")
    check("examine-rest", s.read_until(b"<main+48>:") and s.read_until(PROMPT), s.output)
    s.send("\n")
    check("examine-goes-on", s.read_until(b"<main+64>:") and s.read_until(PAGE), s.output)
    s.send("\n")
    check("examine-goes-on-rest", s.read_until(b"<main+112>:") and s.read_until(PROMPT),
          s.output)
    s.send("\x04")
    s.wait()


def case_long_ranges_answer_interrupts(tmp):
    # A range that spans all of int is walked number by number; Ctrl-C
    # ends the walk at once and SIGTERM ends the debugger.
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.send("set height 0\n")
    s.read_until(PROMPT)
    for command, line in (("disable 1-2147483647", b"No breakpoint number 500.\r\n"),
                          ("undisplay 1-2147483647", b"No display number 500.\r\n")):
        s.send(command + "\n")
        name = command.split()[0]
        check(name + "-walks", s.read_until(line), s.output[-400:])
        s.send("\x03")
        check(name + "-interrupted", s.read_until(b"Quit\r\n" + PROMPT), s.output[-400:])
    s.send("delete 1-2147483647\n")
    s.read_until(b"No breakpoint number 500.\r\n")
    s.signal(signal.SIGTERM)
    check("long-range-sigterm-quits", s.wait() == 0, s.output[-400:])


def case_history_appends_own_lines(tmp):
    hist = os.path.join(tmp, "hist")
    with open(hist, "w") as f:
        f.write("old line\n")
    env = {"ZEKHISTFILE": hist}
    for line in ("echo one\\n", "echo two\\n"):
        s = session(tmp, args=("-q", "-nx"), extra_env=env)
        s.read_until(PROMPT)
        s.send("set history save on\n")
        s.read_until(PROMPT)
        s.send(line + "\n")
        s.read_until(PROMPT)
        s.send("\x04")
        s.wait()
    with open(hist) as f:
        lines = f.read().splitlines()
    check("history-appends", lines == ["old line", "set history save on", "echo one\\n",
                                       "set history save on", "echo two\\n"],
          repr(lines).encode())


def case_history_into_device_or_fifo(tmp):
    # A history file that is a device or FIFO keeps its node: the lines are
    # appended in place, and nothing is left beside it.
    nodes = []
    fifo = os.path.join(tmp, "fifo")
    os.mkfifo(fifo)
    reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
    nodes.append((fifo, stat.S_ISFIFO))
    null = os.path.join(tmp, "null")
    try:
        os.mknod(null, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        nodes.append((null, stat.S_ISCHR))
    except PermissionError:
        pass  # not root: the FIFO alone
    for path, kind in nodes:
        s = session(tmp, args=("-q", "-nx"), extra_env={"ZEKHISTFILE": path})
        s.read_until(PROMPT)
        s.send("set history save on\n")
        s.read_until(PROMPT)
        s.send("\x04")
        s.wait()
        check("history-node-kept-" + os.path.basename(path), kind(os.lstat(path).st_mode))
    left = sorted(n for n in os.listdir(tmp) if n not in ("fifo", "null"))
    check("history-no-leftovers", not any(n.startswith(("fifo", "null")) for n in left),
          repr(left).encode())
    check("history-into-fifo", os.read(reader, 4096) == b"set history save on\n")
    os.close(reader)


def case_sigterm(tmp):
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.signal(signal.SIGTERM)
    status = s.wait()
    check("sigterm-quits", status == 0, s.output)


def case_interrupt_at_prompt(tmp):
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    mark = len(s.output)
    s.send("\x03")
    check("ctrl-c-empty-line", s.read_until(b"Quit") and s.read_until(PROMPT),
          s.output[mark:])
    # The text typed before Ctrl-C is dropped, not joined to the next line.
    s.send("echo abc")
    s.read_until(b"abc")
    s.send("\x03")
    s.read_until(b"Quit")
    s.read_until(PROMPT)
    mark = len(s.output)
    s.send("echo def\\n\n")
    got = s.read_until(b"def\r\n") and s.read_until(PROMPT)
    check("ctrl-c-drops-typed-text", got and b"abcdef" not in s.output[mark:], s.output[mark:])
    s.send("\x04")
    check("ctrl-c-then-eof", s.wait() == 0, s.output)


def case_quit_and_hangup_signals(tmp):
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.signal(signal.SIGQUIT)
    s.send("echo alive\\n\n")
    check("sigquit-survives", s.read_until(b"alive\r\n"), s.output)
    s.read_until(PROMPT)
    s.signal(signal.SIGFPE)
    check("sigfpe-is-an-error", s.read_until(b"Erroneous arithmetic operation.\r\n"), s.output)
    s.send("echo still\\n\n")
    check("sigfpe-survives", s.read_until(b"still\r\n"), s.output)
    s.read_until(PROMPT)
    s.signal(signal.SIGHUP)
    check("sighup-quits", s.wait() == 0, s.output)


def case_per_command_statistics(tmp):
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.send("maint set per-command on\n")
    s.read_until(PROMPT)
    mark = len(s.output)
    s.send("echo hi\\n\n")
    s.read_until(b"#blocks")
    s.read_until(PROMPT)
    stamp = rb"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} - "
    pattern = (rb"echo hi\\n\r\n" + stamp + rb"command started\r\nhi\r\n" + stamp +
               rb"command finished\r\nCommand execution time: \d+\.\d{6} \(cpu\), "
               rb"\d+\.\d{6} \(wall\)\r\nSpace used: -?\d+ \(\+?-?\d+ for this command\)\r\n"
               rb"#symtabs: 0 \(\+0\), #compunits: 0 \(\+0\), #blocks: 0 \(\+0\)\r\n")
    check("per-command-statistics", re.match(pattern, s.output[mark:]) is not None,
          s.output[mark:])
    s.send("\x04")
    s.wait()


def case_annotated_prompt(tmp):
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.send("set annotate 2\n")
    s.read_until(b"\x1a\x1aprompt\r\n")
    s.send("frob\n")
    s.read_until(b"\x1a\x1aprompt\r\n")
    prompt = b"\r\n\x1a\x1apre-prompt\r\n(zek) \r\n\x1a\x1aprompt\r\n"
    check("annotated-prompt", s.output.count(prompt) == 2, s.output)
    check("annotated-error", b"\x1a\x1aerror-begin\r\nUndefined command: \"frob\".  Try "
          b"\"help\".\r\n\r\n\x1a\x1aerror\r\n" in s.output, s.output)
    s.send("\x04")
    s.wait()


def read_terminal(fd, needle, timeout=120.0):
    """What a second terminal shows, read until needle appears."""
    import select
    import time
    got = b""
    end = time.time() + timeout
    while needle not in got and time.time() < end:
        r, _, _ = select.select([fd], [], [], 0.1)
        if r:
            got += os.read(fd, 4096)
    return got


def case_new_ui(tmp):
    # new-ui puts a second console on another terminal: its own prompt and
    # commands, while the first one goes on.
    import pty
    master, slave = pty.openpty()
    name = os.ttyname(slave)
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.send("new-ui console\n")
    check("new-ui-usage", s.read_until(b"Usage: new-ui INTERPRETER TTY"), s.output)
    s.read_until(PROMPT)
    s.send(f"new-ui nosuch {name}\n")
    check("new-ui-unknown", s.read_until(b"Interpreter `nosuch' unrecognized"), s.output)
    s.read_until(PROMPT)
    s.send("new-ui console /nonexistent/tty\n")
    check("new-ui-no-terminal",
          s.read_until(b"opening terminal failed: No such file or directory."), s.output)
    s.read_until(PROMPT)
    s.send(f"new-ui console {name}\n")
    check("new-ui-allocated", s.read_until(b"New UI allocated\r\n(zek) "), s.output)
    check("new-ui-prompt", PROMPT in read_terminal(master, PROMPT))
    os.write(master, b"echo two\\n\n")
    got = read_terminal(master, b"two\r\n(zek) ")
    check("new-ui-runs-commands", b"two\r\n(zek) " in got, got)
    check("new-ui-output-stays", b"two" not in s.output, s.output)
    s.send("echo one\\n\n")
    check("first-ui-goes-on", s.read_until(b"one\r\n"), s.output)
    # Wait for the prompt: a ^D typed while the terminal is still in line
    # mode ends a line there, and never reaches the line editor as a key.
    s.read_until(PROMPT)
    s.send("\x04")
    check("new-ui-quits", s.wait() == 0, s.output)
    os.close(master)
    os.close(slave)


def case_lines_arrive_together(tmp):
    # MI lines that arrive in one write, on the main UI's terminal and on a
    # second UI's: each is one command with one result record.
    import pty
    import tty
    both = b"201-list-features\n202-list-target-features\n"
    s = session(tmp, args=("-q", "-nx", "-i=mi3"))
    tty.setraw(s.fd)
    check("mi-main-prompt", s.read_until(b"(zek) \n"), s.output)
    os.write(s.fd, both)
    check("mi-main-first", s.read_until(b"201^done,features=["), s.output)
    check("mi-main-second", s.read_until(b"202^done,features=[]\n(zek) \n"), s.output)
    os.write(s.fd, b"-zek-exit\n")
    check("mi-main-exits", s.wait() == 0, s.output)
    master, slave = pty.openpty()
    tty.setraw(master)
    s = session(tmp, args=("-q", "-nx"))
    s.read_until(PROMPT)
    s.send(f"new-ui mi3 {os.ttyname(slave)}\n")
    s.read_until(b"New UI allocated\r\n(zek) ")
    check("mi-second-prompt", b"(zek) \n" in read_terminal(master, b"(zek) \n"))
    os.write(master, both)
    got = read_terminal(master, b"202^done,features=[]\n(zek) \n")
    check("mi-second-both", got.count(b"^done") == 2 and got.startswith(b"201^done") and
          got.endswith(b"202^done,features=[]\n(zek) \n"), got)
    s.send("echo first-ui\\n\n")
    check("mi-second-first-ui-goes-on", s.read_until(b"first-ui\r\n" + PROMPT), s.output)
    s.send("\x04")
    check("mi-second-quits", s.wait() == 0, s.output)
    os.close(master)
    os.close(slave)


def case_new_ui_output_per_ui(tmp):
    # An MI channel and a second console beside the main one: each command
    # writes its results to the UI that read it, never to another's builder.
    import pty
    import tty
    build_program(tmp)
    mi_master, mi_slave = pty.openpty()
    tty.setraw(mi_master)
    con_master, con_slave = pty.openpty()
    s = session(tmp, args=("-q", "-nx", "prog"))
    s.read_until(PROMPT)
    s.send(f"new-ui mi3 {os.ttyname(mi_slave)}\n")
    s.read_until(b"New UI allocated\r\n(zek) ")
    read_terminal(mi_master, b"(zek) \n")
    s.send(f"new-ui console {os.ttyname(con_slave)}\n")
    s.read_until(b"New UI allocated\r\n(zek) ")
    read_terminal(con_master, PROMPT)
    os.write(mi_master, b"7-break-insert add\n")
    got = read_terminal(mi_master, b"(zek) \n")
    check("mi-channel-break-result", b'7^done,bkpt={number="1",type="breakpoint"' in got, got)
    os.write(con_master, b"break main\n")
    got = read_terminal(con_master, PROMPT)
    check("second-console-break", re.search(rb"Breakpoint 2 at 0x[0-9a-f]+: file prog\.c, line \d+",
                                            got) is not None, got)
    os.write(con_master, b"info breakpoints\n")
    got = read_terminal(con_master, b"\r\n" + PROMPT)
    check("second-console-info-breakpoints",
          re.search(rb"Num +Type +Disp Enb Address +What\r\n1 +breakpoint +keep y +0x[0-9a-f]+ "
                    rb"in add at prog\.c:\d+\r\n2 +breakpoint +keep y", got) is not None, got)
    got = read_terminal(mi_master, b'=breakpoint-created,bkpt={number="2"', 30.0)
    check("mi-channel-hears-console-break", b'=breakpoint-created,bkpt={number="2"' in got, got)
    s.send("info breakpoints\n")
    check("main-console-info-breakpoints", s.read_until(b"in main at prog.c:") and
          s.read_until(PROMPT), s.output)
    s.send("\x04")
    check("uis-quit", s.wait() == 0, s.output)
    for fd in (mi_master, mi_slave, con_master, con_slave):
        os.close(fd)


def case_mi_on_terminal_never_pages(tmp):
    # The main UI's machine interface on a terminal: console output of any
    # length is written whole, never held back by a page prompt.
    import tty
    s = session(tmp, args=("-q", "-nx", "-i=mi3"))
    tty.setraw(s.fd)
    s.read_until(b"(zek) \n")
    os.write(s.fd, b'1-interpreter-exec console "set height 5"\n')
    s.read_until(b"1^done\n(zek) \n")
    for token, line in ((b"2", b'2-interpreter-exec console "help all"\n'),
                        (b"3", b"3help all\n")):
        os.write(s.fd, line)
        done = s.read_until(token + b"^done\n(zek) \n", 60.0)
        check("mi-no-page-" + token.decode(), done and b"Type <RET>" not in s.output, s.output)
    os.write(s.fd, b"-zek-exit\n")
    check("mi-no-page-exits", s.wait() == 0, s.output)


def case_page_prompt_of_posted_output(tmp):
    # Output of a callable posted to the event loop comes while the prompt is
    # up, the terminal in the line editor's mode: its page prompt takes
    # Enter (a carriage return there), c and q as any page prompt does.
    if not BIN:
        return
    data = os.path.join(BIN, "..", "zek-data")
    s = session(tmp, args=("-q", "-nx", "-D", data))
    s.read_until(PROMPT)
    s.send("set height 5\n")
    s.read_until(PROMPT)
    post = "python zek.post_event(lambda: [print('%s', i) for i in range(12)])\n"
    s.send(post % "posted")
    check("posted-pages", s.read_until(b"posted 3\r\n" + PAGE), s.output)
    s.send("\r")
    check("posted-enter-answers", s.read_until(b"posted 4\r\n") and s.read_until(PAGE),
          s.output)
    s.send("c\r")
    check("posted-c-answers", s.read_until(b"posted 11\r\n"), s.output)
    s.send("echo after-posted\\n\r")
    check("posted-prompt-goes-on", s.read_until(b"after-posted\r\n" + PROMPT), s.output)
    s.send(post % "quitting")
    check("posted-pages-again", s.read_until(b"quitting 3\r\n" + PAGE), s.output)
    s.send("q\r")
    check("posted-q-answers", s.read_until(b"Quit") and b"quitting 4" not in s.output, s.output)
    s.send("echo after-quit\\n\r")
    check("posted-quit-prompt-goes-on", s.read_until(b"after-quit\r\n" + PROMPT), s.output)
    s.send("\x04")
    check("posted-ends", s.wait() == 0, s.output)


def case_interrupt_at_python_page_prompt(tmp):
    # Ctrl-C at a page prompt raised while Python prints ends the printing,
    # as q does; the next line typed is a command, not the answer.
    if not BIN:
        return
    data = os.path.join(BIN, "..", "zek-data")
    s = session(tmp, args=("-q", "-nx", "-D", data))
    s.read_until(PROMPT)
    s.send("set height 5\n")
    s.read_until(PROMPT)
    s.send("python [print('row', i) for i in range(12)]\n")
    check("python-pages", s.read_until(b"row 3\r\n" + PAGE), s.output)
    s.send("\x03")
    check("python-page-interrupted", s.read_until(PROMPT) and b"row 4" not in s.output,
          s.output)
    s.send("echo after-interrupt\\n\n")
    check("python-page-next-line-is-command", s.read_until(b"after-interrupt\r\n" + PROMPT),
          s.output)
    # The interrupt was taken: the next page prompt waits for its answer.
    s.send("python [print('again', i) for i in range(12)]\n")
    check("python-page-again", s.read_until(b"again 3\r\n" + PAGE), s.output)
    s.send("\n")
    check("python-page-again-answered", s.read_until(b"again 4\r\n") and
          b"KeyboardInterrupt" not in s.output[s.output.rfind(b"again 0"):], s.output)
    s.send("q\n")
    s.read_until(PROMPT)
    s.send("\x04")
    check("python-page-ends", s.wait() == 0, s.output)


def case_prompt_after_output_from_thread(tmp):
    # A callable posted from another thread prints while the prompt is up and
    # a line is half typed: the output takes the prompt's place and the prompt
    # with the typed text follows it.  The thread posts once the test writes
    # to a FIFO, after the typed text is seen.
    if not BIN:
        return
    data = os.path.join(BIN, "..", "zek-data")
    fifo = os.path.join(tmp, "go")
    os.mkfifo(fifo)
    s = session(tmp, args=("-q", "-nx", "-D", data))
    s.read_until(PROMPT)
    s.send("python import threading\n")
    s.read_until(PROMPT)
    s.send("python threading.Thread(target=lambda: (open(%r).read(), "
           "zek.post_event(lambda: print('from thread')))).start()\n" % fifo)
    s.read_until(PROMPT)
    s.send("ec")
    s.read_until(b"ec")
    with open(fifo, "w") as f:
        f.write("go")
    check("thread-output-then-prompt", s.read_until(b"from thread\r\n" + PROMPT + b"ec"),
          s.output)
    s.send("ho typed-on\\n\n")
    check("thread-output-line-kept", s.read_until(b"\r\ntyped-on\r\n" + PROMPT), s.output)
    s.send("\x04")
    check("thread-output-ends", s.wait() == 0, s.output)


for case in (case_prompt_and_end_of_input, case_init_files, case_tab_completion,
             case_tab_nested_and_listing, case_history_expansion, case_editing_off_and_on,
             case_operate_and_get_next, case_long_match_lists,
             case_interpreter_switch_keeps_input,
             case_page_prompt, case_page_prompt_then_repeat,
             case_examine_goes_on_after_page, case_long_ranges_answer_interrupts,
             case_history_appends_own_lines,
             case_history_into_device_or_fifo, case_sigterm,
             case_interrupt_at_prompt, case_quit_and_hangup_signals,
             case_per_command_statistics, case_annotated_prompt, case_new_ui,
             case_page_prompt_in_canned_commands, case_lines_arrive_together,
             case_new_ui_output_per_ui, case_mi_on_terminal_never_pages,
             case_page_prompt_of_posted_output, case_interrupt_at_python_page_prompt,
             case_prompt_after_output_from_thread):
    with tempfile.TemporaryDirectory() as tmp:
        try:
            case(tmp)
        except Exception as e:  # noqa: BLE001 - report and go on
            failures.append(case.__name__)
            sys.stdout.write(f"FAIL {case.__name__}: {e}\n")

passed = 0
sys.stdout.write(f"{'failed: ' + ', '.join(failures) if failures else 'all passed'}\n")
sys.exit(1 if failures else 0)
