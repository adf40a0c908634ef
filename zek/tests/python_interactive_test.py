#!/usr/bin/env python3
"""python-interactive at a terminal: a Python prompt, an expression's value
printed, and end of input back at the debugger's prompt; the prompt hook;
from_tty of a command typed and of the lines of a user command or hook."""
import os
import signal
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "support"))
from pty_driver import PtySession  # noqa: E402

ZEK = os.path.abspath(sys.argv[1])
DATA = os.path.abspath(sys.argv[2])
PROMPT = b"(zek) "
SAID = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "python", "said.py")


def main():
    with tempfile.TemporaryDirectory() as tmp:
        env = {"HOME": tmp, "TERM": "dumb", "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
               "LC_ALL": "C"}
        s = PtySession([ZEK, "-q", "-nx", "-D", DATA], env, tmp)
        ok = s.read_until(PROMPT)
        s.send("python-interactive\n")
        ok = ok and s.read_until(b">>> ")
        s.send("1+1\n")
        ok = ok and s.read_until(b"2\r\n>>> ")
        s.send("\x04")
        ok = ok and s.read_until(PROMPT)
        s.send("echo back\\n\n")
        ok = ok and s.read_until(b"back\r\n(zek) ")
        # A prompt hook's text becomes the prompt; a hook of None or one that
        # fails leaves the prompt as it is.
        s.send("python zek.prompt_hook = lambda p: 'py ' + p\n")
        ok = ok and s.read_until(b"py (zek) ")
        s.send("python zek.prompt_hook = lambda p: 3\n")
        ok = ok and s.read_until(b"Return from prompt_hook must be either a Python string, or None")
        s.send("python zek.prompt_hook = None\n")
        ok = ok and s.read_until(b"= None\r\npy (zek) ")
        # An interrupt while Python loops raises KeyboardInterrupt there.
        # The loop says when it runs, so that the interrupt reaches it and
        # not the reading of the command.
        s.send("python\nimport time\nprint('loop' + 'ing')\nwhile True: time.sleep(0.01)\nend\n")
        ok = ok and s.read_until(b"looping\r\n")
        s.signal(signal.SIGINT)
        ok = ok and s.read_until(b"KeyboardInterrupt")
        ok = ok and s.read_until(b"py (zek) ")
        # One that comes just before the script starts (here while a shell
        # command of the same user command runs) is the script's too.
        s.send("define spin\nshell kill -INT $PPID\npython\nwhile True: pass\nend\nend\n")
        ok = ok and s.read_until(b"py (zek) ")
        s.send("spin\n")
        ok = ok and s.read_until(b"KeyboardInterrupt")
        ok = ok and s.read_until(b"py (zek) ")
        # Typed at the prompt, a command runs as typed; the lines of a
        # user-defined command or a hook run as not typed.
        s.send("source %s\n" % SAID)
        ok = ok and s.read_until(PROMPT)
        s.send("define hook-echo\nsaid hook\nend\n")
        ok = ok and s.read_until(PROMPT)
        for line, said in (("said typed", b"said typed True\r\n"),
                           ("said-user", b"said user False\r\n"),
                           ("echo", b"said hook False\r\n")):
            s.send(line + "\n")
            ok = ok and s.read_until(said) and s.read_until(PROMPT)
        s.send("quit\n")
        s.wait()
        if not ok:
            sys.stdout.write(f"FAIL python-interactive\n{s.output[-400:]!r}\n")
            return 1
        sys.stdout.write("ok python-interactive\n")
        return 0


sys.exit(main())
