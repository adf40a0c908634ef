"""One program on a screen of tmux's own, for the text-window tests.

Each screen has a private server socket in the test's folder, no
configuration file, a pane of the size asked for with TERM=tmux-256color and
a clean HOME; keys are sent, the pane resized and read back (with the
attributes where asked).  Waits poll the pane for a text with a deadline, a
hang guard many times what a step needs; nothing sleeps blindly.  The server
is ended through its socket."""
import os
import subprocess
import time


class TmuxScreen:
    def __init__(self, argv, cwd, width=80, height=24, env=None):
        self.socket = os.path.join(cwd, "tmux.sock")
        self.cwd = cwd
        base = {"HOME": cwd, "TERM": "tmux-256color", "LC_ALL": "C.UTF-8",
                "PATH": os.environ.get("PATH", "/usr/bin:/bin")}
        base.update(env or {})
        command = " ".join(["env", "-i"] + ["%s=%s" % (k, _quote(v)) for k, v in base.items()] +
                           [_quote(a) for a in argv])
        self._tmux("-f", "/dev/null", "new-session", "-d", "-x", str(width), "-y", str(height),
                   command)
        self._tmux("set-option", "-g", "remain-on-exit", "on")

    def _tmux(self, *args, check=True):
        return subprocess.run(["tmux", "-S", self.socket] + list(args), capture_output=True,
                              text=True, check=check, cwd=self.cwd,
                              env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"),
                                   "HOME": self.cwd})

    def keys(self, *keys):
        self._tmux("send-keys", *keys)

    def type(self, line):
        """Types LINE and Enter; the text goes literally."""
        self._tmux("send-keys", "-l", line)
        self._tmux("send-keys", "Enter")

    def resize(self, width, height):
        self._tmux("resize-window", "-x", str(width), "-y", str(height))

    def capture(self, attributes=False):
        args = ["capture-pane", "-p"] + (["-e"] if attributes else [])
        return self._tmux(*args).stdout

    def pane_pid(self):
        return int(self._tmux("display-message", "-p", "#{pane_pid}").stdout.strip())

    def wait_for(self, predicate, timeout=60.0, attributes=False):
        """The screen once PREDICATE (a text, or a function of the screen)
        holds; None at the deadline."""
        test = predicate if callable(predicate) else (lambda s: predicate in s)
        end = time.monotonic() + timeout
        while True:
            screen = self.capture(attributes)
            if test(screen):
                return screen
            if time.monotonic() > end:
                return None
            time.sleep(0.05)

    def close(self):
        # The server ends after kill-server returns: wait for it (a hang
        # guard bounds the wait) so that a next screen on the same socket
        # does not meet the dying one.
        self._tmux("kill-server", check=False)
        end = time.monotonic() + 30.0
        while self._tmux("has-session", check=False).returncode == 0 and \
                time.monotonic() < end:
            time.sleep(0.05)
        try:
            os.unlink(self.socket)
        except FileNotFoundError:
            pass


def _quote(text):
    return "'" + text.replace("'", "'\\''") + "'"
