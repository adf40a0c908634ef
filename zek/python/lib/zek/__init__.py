# The package "zek": the built-in module "_zek" with Python's own output
# going through the debugger's streams.
import sys

import _zek
from _zek import *  # noqa: F401,F403


class _ZekOutputFile:
    """A text stream written through one of the debugger's streams."""

    def __init__(self, stream):
        self._stream = stream

    def close(self):
        return None

    def isatty(self):
        return False

    def writable(self):
        return True

    def write(self, text):
        _zek.write(text, stream=self._stream)
        return len(text)

    def writelines(self, lines):
        for line in lines:
            self.write(line)

    def flush(self):
        _zek.flush(stream=self._stream)

    @property
    def encoding(self):
        return "utf-8"


sys.stdout = _ZekOutputFile(_zek.STDOUT)
sys.stderr = _ZekOutputFile(_zek.STDERR)

# The user's pretty printers and the prompt hook the debugger looks up.
pretty_printers = []
prompt_hook = None
# Frame filters that apply everywhere, by name.
frame_filters = {}
# Method-worker matchers that apply everywhere.
xmethods = []

# Unwinders that apply everywhere, tried after the object files' and the
# program space's.
frame_unwinders = []


def _execute_unwinders(pending_frame):
    """The first enabled unwinder's answer for PENDING_FRAME, or None."""
    lists = [objfile.frame_unwinders for objfile in objfiles()]
    lists.append(current_progspace().frame_unwinders)
    lists.append(frame_unwinders)
    for unwinders in lists:
        for unwinder in unwinders:
            if getattr(unwinder, "enabled", True):
                info = unwinder(pending_frame)
                if info is not None:
                    return info
    return None
