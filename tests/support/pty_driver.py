"""A small pty driver for interactive tests: starts a program on a pseudo
terminal, sends input, collects what it prints, and ends it by its own pid.
Standard library only."""
import os
import pty
import select
import signal
import time


class PtySession:
    def __init__(self, argv, env, cwd):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(cwd)
            os.execve(argv[0], argv, env)
        self.output = b""
        self.mark = 0
        self.status = None

    def read_until(self, needle, timeout=120.0):
        """Reads until needle (bytes) appears after the last match; True when it
        did, and the next search starts after it."""
        end = time.time() + timeout
        while True:
            found = self.output.find(needle, self.mark)
            if found >= 0:
                self.mark = found + len(needle)
                return True
            if time.time() >= end:
                return False
            r, _, _ = select.select([self.fd], [], [], 0.1)
            if r:
                try:
                    data = os.read(self.fd, 4096)
                except OSError:
                    break
                if not data:
                    break
                self.output += data
        found = self.output.find(needle, self.mark)
        if found >= 0:
            self.mark = found + len(needle)
        return found >= 0

    def send(self, text):
        os.write(self.fd, text.encode())

    def signal(self, signum):
        os.kill(self.pid, signum)

    def wait(self, timeout=120.0):
        end = time.time() + timeout
        while time.time() < end:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = status
                # Collect what is left on the terminal.
                while True:
                    r, _, _ = select.select([self.fd], [], [], 0.05)
                    if not r:
                        break
                    try:
                        data = os.read(self.fd, 4096)
                    except OSError:
                        break
                    if not data:
                        break
                    self.output += data
                os.close(self.fd)
                return os.waitstatus_to_exitcode(status)
            time.sleep(0.05)
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        os.close(self.fd)
        raise TimeoutError("program did not exit")
